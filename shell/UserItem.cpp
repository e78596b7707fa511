/*
 * Dresses one carousel card in one of three faces, picked once in the constructor from the player
 * record, and acts on its presses. A press runs through selectAction, which has the menu centre
 * the card, into UserChoice, which adds a step to Main::caminho and sends the main movie to that
 * frame. The delete button raises a prompt instead, and the menu does the removal once it is
 * confirmed. The menu renumbers User_k and Item_k after a removal, so the handlers read them at
 * the press.
 */
#include "shell/UserItem.h"

#include "pieces/Cortina.h"
#include "pieces/Funcoes.h"
#include "pieces/Paleta.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/TextField.h"
#include "shell/AlertMovie.h"
#include "shell/Main.h"
#include "shell/UserDados.h"
#include "shell/UsersMenu.h"

#include <QPointer>

namespace {

const QString kArt = QStringLiteral("jogadores");
constexpr int kAvatares = 8;

// The avatar pictures, then the new-player and guest pictures.
QStringList idsImagem()
{
    // The order is the frame order: avatars on frames 1 to 8, the new-player picture on 9, the
    // guest's on 10.
    QStringList ids;
    for (int i = 1; i <= kAvatares; ++i)
        ids << QStringLiteral("avatar_%1").arg(i);
    return ids << QStringLiteral("avatar_novo") << QStringLiteral("avatar_convidado");
}

} // namespace

// Item_k is the place in the strip, one past the place in listaUsers because the new-player card
// holds 0: player 0 gets Item_k 1.
UserItem::UserItem(const UserDados *userData, int k, UsersMenu *menu, QGraphicsItem *parent)
    : Clip(parent), but(new Button(this)), imagem(new Clip(but)), texto(new TextField(20, Paleta::azulEscuro, but)),
      User_k(k), Item_k(userData ? k + 1 : 0), MainMovie(Main::mainMovie), m_menu(menu)
{
    setFrameCount(3);
    addLabel(QStringLiteral("novo"), 1);
    addLabel(QStringLiteral("convidado"), 2);
    addLabel(QStringLiteral("jogador"), 3);
    imagem->setLook(kArt, idsImagem());
    imagem->setFrameCount(kAvatares + 2);
    // The picture lies over the button, so it must let presses fall through.
    imagem->setAcceptedMouseButtons(Qt::NoButton);
    imagem->setPos(0, -30);
    texto->setBold(true);
    texto->setAlignment(Qt::AlignHCenter);
    but->accao = [this] { selectAction(); };

    if (!userData) {
        but->setLook(kArt, QStringLiteral("cartao_novo"));
        imagem->gotoAndStop(kAvatares + 1);
        texto->setPlainText(Textos::txts.value(2));
        gotoAndStop(QStringLiteral("novo"));
    } else if (userData->nome.isEmpty()) {
        but->setLook(kArt, QStringLiteral("cartao_convidado"));
        imagem->gotoAndStop(kAvatares + 2);
        texto->setPlainText(Textos::txts.value(5));
        gotoAndStop(QStringLiteral("convidado"));
    } else {
        but->setLook(kArt, QStringLiteral("cartao_jogador"));
        // Text that is no number reads as 0 and shows avatar 1; "12" shows avatar 8.
        imagem->gotoAndStop(qBound(1, userData->foto.toInt(), kAvatares));
        texto->setPlainText(userData->nome);
        butDel = new Button(kArt, QStringLiteral("butDel"), but);
        butDel->setPos(62, -98);
        butDel->nome = Textos::txts.value(Textos::NomeEliminar) + QLatin1Char(' ') + userData->nome;
        butDel->accao = [this] { pedeApagar(); };
        gotoAndStop(QStringLiteral("jogador"));
    }
    texto->fitInside(pilula(), 15, 10);
}

QPainterPath UserItem::pilula()
{
    QPainterPath pill;
    pill.addRoundedRect(QRectF(-74, 64, 148, 36), 18, 18); // as drawn on the three cards
    return pill;
}

void UserItem::activaItem()
{
    Funcoes::enableBut(but, true);
    Funcoes::enableBut(butDel, true);
    // selecciona finds the old card through kSelected, so it has to switch that one off before it
    // calls this.
    UsersMenu::kSelected = Item_k;
}

void UserItem::desactivaItem()
{
    Funcoes::enableBut(but, false);
    Funcoes::enableBut(butDel, false);
}

void UserItem::selectAction()
{
    if (m_menu->moving())
        return;
    m_menu->centra(this);
    UserChoice(User_k, Item_k);
}

void UserItem::UserChoice(int userK, int itemK)
{
    if (!MainMovie)
        return;
    if (itemK == 0) {
        Sons::somClique.play();
        Main::caminho.push_back({MainMovie, QStringLiteral("NewUser")});
        MainMovie->gotoAndStop(QStringLiteral("NewUser"));
        Main::tocaTransicao();
        return;
    }
    // With Games already the last step, another press must not add it twice. back() needs a path
    // with at least one step.
    if (Main::caminho.back().label == QStringLiteral("Games"))
        return;
    Sons::somClique.play();
    Main::userSelected = userK;
    Main::caminho.push_back({MainMovie, QStringLiteral("Games")});
    MainMovie->gotoAndStop(QStringLiteral("Games"));
    Main::tocaTransicao();
}

void UserItem::pedeApagar()
{
    if (m_menu->moving() || !MainMovie)
        return;
    auto *cortina = new Cortina({}, MainMovie);
    setName(cortina, QStringLiteral("cortina"));
    cortina->setZValue(60);
    auto *alerta = new AlertMovie(cortina);
    const QString nome = Main::listaUsers.at(size_t(User_k)).nome;
    // The prompt can outlive the menu, and then OK does nothing. The callback holds the index by
    // value and not the card, which apagaJogador discards.
    QPointer<UsersMenu> menu(m_menu);
    const int userK = User_k;
    alerta->setPromptOkCancel(Textos::txts.value(7) + QLatin1Char(' ') + nome.toHtmlEscaped() + QLatin1Char('?'),
                              [menu, userK] {
                                  if (menu)
                                      menu->apagaJogador(userK);
                              });
}
