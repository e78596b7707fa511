#include "app/JanelaLembrada.h"

#include "platform/Stage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <memory>

namespace {
const QString kTamanho = QStringLiteral("janela/tamanho");
const QString kEcraInteiro = QStringLiteral("janela/ecraInteiro");
// Room left on the screen for the window's title bar.
constexpr int kBarraDeTitulo = 48;
// A window smaller than this is of no use to a child: it is opened at its fitting size instead.
const QSize kMinimo(Stage::kWidth / 2, Stage::kHeight / 2);

std::unique_ptr<QSettings> definicoes(const QString &ficheiro)
{
    if (ficheiro.isEmpty())
        return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(ficheiro, QSettings::IniFormat);
}

QSize espacoNoEcra()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry().size() - QSize(0, kBarraDeTitulo);
    return {Stage::kWidth, Stage::kHeight};
}
} // namespace

JanelaLembrada::JanelaLembrada(QString ficheiro) : m_ficheiro(std::move(ficheiro)) {}

QSize JanelaLembrada::tamanhoPara(const QSize &lembrado, const QSize &espaco)
{
    if (!lembrado.isValid() || lembrado.width() < kMinimo.width() || lembrado.height() < kMinimo.height())
        return Stage::fittingSize(espaco);
    return lembrado.boundedTo(espaco);
}

void JanelaLembrada::mostra(Stage &stage, bool ecraInteiro) const
{
    const auto s = definicoes(m_ficheiro);
    stage.resize(tamanhoPara(s->value(kTamanho).toSize(), espacoNoEcra()));
    if (ecraInteiro || s->value(kEcraInteiro, false).toBool())
        stage.showFullScreen();
    else
        stage.show();
}

void JanelaLembrada::guarda(const Stage &stage) const
{
    const auto s = definicoes(m_ficheiro);
    const bool cheio = stage.windowState().testFlag(Qt::WindowFullScreen);
    s->setValue(kEcraInteiro, cheio);
    // Full screen, the size to come back to is the one it had before.
    const QSize normal = cheio ? stage.normalGeometry().size() : stage.size();
    if (normal.isValid() && !normal.isEmpty())
        s->setValue(kTamanho, normal);
}
