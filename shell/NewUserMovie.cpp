/*
 * Runs the new-player form, where the name field and the avatar picker work separately until
 * confirma takes both. The chosen avatar is held only as the current frame of imagens. Both the
 * next button and submitting the name lead to confirma, and both need a name that is not empty. It
 * adds the player to Main::listaUsers, saves, marks the new player as selected and sends the shell
 * to Home.
 */
#include "shell/NewUserMovie.h"

#include "pieces/Funcoes.h"
#include "pieces/Paleta.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/TextInput.h"
#include "shell/Main.h"
#include "shell/UsersMenu.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QPen>

namespace {
const QString kArt = QStringLiteral("jogadores");
const QColor kAzulEscuro(0x05, 0x4E, 0x8F);
constexpr qreal kCentroAvatar = 400;
constexpr qreal kAvatarMostrado = 176; // the avatar as big as the frame's opening
}

NewUserMovie::NewUserMovie(QGraphicsItem *parent)
    : Clip(parent), nome(new TextInput(kMaxNome, 300, 30, kAzulEscuro)), imagens(new Clip(this)),
      anteriorBut(new Button(QStringLiteral("menu"), QStringLiteral("prevBut"), this)),
      seguinteBut(new Button(QStringLiteral("menu"), QStringLiteral("nextBut"), this)),
      avancarBut(new Button(kArt, QStringLiteral("avancarBut"), this))
{
    anteriorBut->nome = Textos::txts.value(Textos::NomeAnterior);
    seguinteBut->nome = Textos::txts.value(Textos::NomeSeguinte);
    avancarBut->nome = Textos::txts.value(Textos::NomeOk);
    auto *campo = new Clip(this);
    campo->setLook(kArt, QStringLiteral("campoNome"));
    campo->setPos(240, 170);
    campo->setAcceptedMouseButtons(Qt::NoButton);
    nome->setParentItem(this);
    nome->centreOn(QPointF(225, 170));

    auto *moldura = new Clip(this);
    moldura->setLook(kArt, QStringLiteral("molduraAvatar"));
    moldura->setPos(240, kCentroAvatar);
    moldura->setAcceptedMouseButtons(Qt::NoButton);
    QStringList ids;
    for (int i = 1; i <= kAvatares; ++i)
        ids << QStringLiteral("avatar_%1").arg(i);
    imagens->setLook(kArt, ids);
    imagens->setFrameCount(kAvatares);
    imagens->setPos(240, kCentroAvatar);
    imagens->setScale(kAvatarMostrado / imagens->boundingRect().width());
    imagens->setAcceptedMouseButtons(Qt::NoButton);
    for (int i = 0; i < kAvatares; ++i) {
        auto *ponto = new QGraphicsEllipseItem(-7, -7, 14, 14, this);
        // The row of dots is centred on x = 240: with eight avatars the first sits at 149 and the
        // last at 331.
        ponto->setPos(240 + (i - (kAvatares - 1) / 2.0) * 26, kCentroAvatar + 135);
        ponto->setPen(QPen(kAzulEscuro, 2.5));
        m_pontos << ponto;
    }

    anteriorBut->setPos(62, kCentroAvatar);
    seguinteBut->setPos(418, kCentroAvatar);
    avancarBut->setPos(240, 645);
    anteriorBut->accao = [this] { mostraAvatar(imagens->currentFrame() - 1); };
    seguinteBut->accao = [this] { mostraAvatar(imagens->currentFrame() + 1); };
    avancarBut->accao = [this] { confirma(); };
    nome->changed = [this] { Funcoes::enableBut(avancarBut, !nome->text().isEmpty()); };
    nome->submitted = [this] {
        // Submitting the field does not pass through the button, so the button's state is checked
        // here to keep an empty name out.
        if (avancarBut->inputEnabled())
            confirma();
    };

    mostraAvatar(1);
    // The changed handler has not run for the empty field, so the button is switched off by hand.
    Funcoes::enableBut(avancarBut, false);
    nome->setFocus();
}

void NewUserMovie::mostraAvatar(int n)
{
    // There is no wrapping round: 0 becomes 1 and 9 becomes 8, and the arrow at either end is
    // switched off.
    n = qBound(1, n, kAvatares);
    imagens->gotoAndStop(n);
    Funcoes::enableBut(anteriorBut, n > 1);
    Funcoes::enableBut(seguinteBut, n < kAvatares);
    for (int i = 0; i < m_pontos.size(); ++i)
        m_pontos[i]->setBrush(i + 1 == n ? Paleta::ouro : QColor(Qt::white));
}

void NewUserMovie::confirma()
{
    // Both ways in are cleared first, so that a second press cannot add the same player again.
    avancarBut->accao = nullptr;
    nome->submitted = nullptr;
    Main::listaUsers.push_back(UserDados(nome->text(), QString::number(imagens->currentFrame())));
    Main::saveData();
    // Taken after the push, this counts from 1: with two players before, it becomes 3, while the
    // new player's index in the list is 2.
    UsersMenu::kSelected = int(Main::listaUsers.size());
    // Drops this form's own step, so that going back does not lead to it again; the first step of
    // the path is kept whatever it is.
    if (Main::caminho.size() > 1 && Main::caminho.back().label == QStringLiteral("NewUser"))
        Main::caminho.pop_back();
    Main::tocaTransicao();
    if (Main::mainMovie)
        Main::mainMovie->gotoAndStop(QStringLiteral("Home"));
}
