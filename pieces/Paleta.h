#pragma once

#include <QColor>

// The app's own colours: every screen and game draws with these, so that they stand together.
namespace Paleta {
inline const QColor azul{0x52, 0x89, 0xC8};
inline const QColor azulEscuro{0x05, 0x4E, 0x8F}; // texts and outlines
inline const QColor ceu{0x81, 0xCB, 0xF9};
inline const QColor laranja{0xFF, 0x9C, 0x04};
inline const QColor ouro{0xFF, 0xCC, 0x00};
inline const QColor creme{0xFE, 0xFD, 0xA3}; // window panels
inline const QColor chocolate{0xBB, 0x73, 0x09};
}
