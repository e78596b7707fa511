#pragma once

#include "platform/Clip.h"

#include <array>

class Button;
class Modulo;
class MenuOp;
class TextField;

// The bar at the top of every screen: title, subtitle and up to three buttons (back, help,
// options) laid out from the right edge. It takes the device's back key while back is shown.
class TopBar : public Clip {
    Q_OBJECT
public:
    explicit TopBar(QGraphicsItem *parent = nullptr);

    TextField *titulo;
    TextField *subTitulo;
    Button *iniBut;
    Button *ajudaBut;
    Button *opBut;
    Button *lumeraLogo;
    MenuOp *menuOp;
    Clip *idiomas;
    Clip *somOnOff;

    static inline Button *backBut = nullptr;
    static inline Button *helpBut = nullptr;
    static inline Button *menuBut = nullptr;
    static inline Modulo *JogoActual = nullptr;

    void configTopBar(const QString &tit, const QString &subt, std::array<bool, 3> flags);
    void setSubTitulo(const QString &subt);
    // The device's back key: true when the app took it.
    bool backKey();

private:
    void ajustaTitulo();
};
