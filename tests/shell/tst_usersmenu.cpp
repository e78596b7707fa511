/*
 * Drives the carousel of player cards, the new-player form and the delete question with simulated
 * touches, keys and a clock moved by hand. A test starts a ShellFixture, may add players to
 * Main::listaUsers, then calls toHome to show their cards. It compares the cards with the list of
 * players, the file on disk and the path of open screens. UsersMenu::kSelected is static and
 * outlives the screen, so some tests set it before toHome to open on a chosen card. Movement goes
 * forward as the fixture's clock is advanced, so a check placed before that sees the state in
 * between.
 */
#include "pieces/Cortina.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/TextField.h"
#include "platform/TextInput.h"
#include "shell/AlertMovie.h"
#include "shell/Main.h"
#include "shell/NewUserMovie.h"
#include "shell/UserItem.h"
#include "shell/UsersMenu.h"
#include "support/ShellFixture.h"

#include <QDir>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmapCache>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

constexpr QPointF kCentro(240, 430); // the centred card, in the middle of the carousel

UsersMenu *carrossel(const ShellFixture &f) { return f.main->UsersMenuInst; }
// The strip rests at -200 times the selected card's index: -200 is the guest, card 1, and -400 the
// first named player.
qreal strip(const ShellFixture &f) { return carrossel(f)->ItemsMovie->x(); }

// One text per card: its place, the index of its player, its frame label and its caption. Entries
// of UsersItem are read without a null test, so this suits short lists whose cards have all been
// made; in a long one the far entries stay null until the strip comes near.
QStringList rotulos(const UsersMenu *menu)
{
    QStringList out;
    for (const UserItem *item : menu->UsersItem)
        out << QStringLiteral("%1:%2:%3:%4").arg(item->Item_k).arg(item->User_k).arg(item->currentLabel(), item->texto->plain());
    return out;
}

QStringList nomes()
{
    QStringList out;
    for (const UserDados &u : Main::listaUsers)
        out << u.nome;
    return out;
}

// A whole swipe by the finger, in steps as a real one sends them.
void arrasta(QGraphicsView *view, QPointF from, qreal dx, bool solta = true)
{
    // Ten moves of dx / 10 follow the press. With solta false the finger stays down at the end, so
    // a caller can go on with Toque::move or look at the strip in mid-drag.
    Toque::press(view, from);
    for (int i = 1; i <= 10; ++i)
        Toque::move(view, from + QPointF(dx * i / 10, 0));
    if (solta)
        Toque::release(view, from + QPointF(dx, 0));
}

NewUserMovie *formulario(const ShellFixture &f) { return procura<NewUserMovie>(f.main->scene()); }

// Starts the shell and opens the new-player form, as its card does, until it rests.
void abreFormulario(ShellFixture &f)
{
    f.start();
    f.toHome();
    // The path gets the form's entry before the frame changes; confirming a name steps back along
    // it to Home.
    Main::caminho.push_back({f.main, QStringLiteral("NewUser")});
    f.main->gotoAndStop(QStringLiteral("NewUser"));
    f.env.clock.advance(1000);
}
AlertMovie *alerta(const ShellFixture &f) { return procura<AlertMovie>(f.main->scene()); }

} // namespace

class TestUsersMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartCentresTheActiveGuest()
    {
        ShellFixture f;
        f.start();
        f.toHome();
        UsersMenu *menu = carrossel(f);
        QVERIFY(menu);
        // Card 0 makes a new player and card 1 is the guest, who is player 0. From card 1 on, a
        // card's player index is its place less one; the new-player card carries 0 as well.
        QCOMPARE(rotulos(menu), (QStringList{QStringLiteral("0:0:novo:") + Textos::txts.value(2),
                                             QStringLiteral("1:0:convidado:") + Textos::txts.value(5)}));
        QCOMPARE(UsersMenu::kSelected, 1);
        QCOMPARE(strip(f), -200.0);
        QCOMPARE(Toque::centre(menu->UsersItem[1]->but).x(), kCentro.x());
        // The centred card takes presses while its neighbour does not, and the guest has no delete
        // button at all, so butDel is null.
        QVERIFY(menu->UsersItem[1]->but->inputEnabled());
        QVERIFY(!menu->UsersItem[0]->but->inputEnabled());
        QVERIFY(!menu->UsersItem[1]->butDel);
    }

    void everyCaptionFitsItsPill_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("nome");
        // A row for each language tries the two fixed captions; the remaining rows stay in one
        // language and vary the name.
        for (const QString &idioma : Textos::idiomas())
            QTest::addRow("new player, guest, %s", qPrintable(idioma)) << idioma << QStringLiteral("Ana");
        QTest::newRow("three names") << QStringLiteral("pt") << QStringLiteral("Maria Beatriz Santos");
        QTest::newRow("widest letters") << QStringLiteral("pt") << QString(NewUserMovie::kMaxNome, QLatin1Char('W'));
        QTest::newRow("one long word") << QStringLiteral("pt") << QString(NewUserMovie::kMaxNome, QLatin1Char('m'));
        QTest::newRow("one letter") << QStringLiteral("pt") << QStringLiteral("L");
    }
    void everyCaptionFitsItsPill()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, nome);
        ShellFixture f;
        f.start();
        Textos::setIdioma(idioma);
        Main::listaUsers.push_back(UserDados(nome, QStringLiteral("4")));
        f.toHome();
        // contains is asked of the outline itself, not of its bounding box, so a line whose corner
        // pokes out of the pill fails even if it fits the width.
        const QPainterPath pill = UserItem::pilula();
        for (const UserItem *card : carrossel(f)->UsersItem) {
            const QList<QRectF> lines = card->texto->lineRects();
            QVERIFY2(!lines.isEmpty() && lines.size() <= 2, qPrintable(card->texto->plain()));
            for (const QRectF &line : lines)
                QVERIFY2(pill.contains(line), qPrintable(card->texto->plain()));
            QVERIFY(card->texto->font().pixelSize() >= 10);
        }
        QCOMPARE(carrossel(f)->UsersItem[2]->texto->plain(), nome);
    }

    void aPressBelowTheThresholdActsALongerDragNever_data()
    {
        // The limit itself still counts as a press: eps() opens the player and eps() + 1 is a
        // drag. The row with 90 stays under half of the 200 between cards, so the guest remains
        // the nearest card and the strip returns to it.
        QTest::addColumn<int>("travel");
        QTest::addColumn<bool>("opens");
        QTest::newRow("still") << 0 << true;
        QTest::newRow("just under eps") << UsersMenu::eps() << true;
        QTest::newRow("just over eps") << UsersMenu::eps() + 1 << false;
        QTest::newRow("most of a card") << 90 << false;
    }
    void aPressBelowTheThresholdActsALongerDragNever()
    {
        QFETCH(int, travel);
        QFETCH(bool, opens);
        ShellFixture f;
        f.start();
        f.toHome();
        f.env.sound.clear();
        // A QPointer turns null when the card is destroyed, which shows whether the screen was
        // taken down while its own button was still handling the release.
        QPointer<UserItem> guest = carrossel(f)->UsersItem[1];
        arrasta(f.stage.get(), kCentro, -travel);
        QCOMPARE(Main::caminho.back().label, opens ? QStringLiteral("Games") : QStringLiteral("Home"));
        if (opens) {
            QVERIFY(guest); // the old screen goes only after the event
            guest->but->click(); // a second press while the screen changes
            // Still two entries, Home and Games: the second press must not add another.
            QCOMPARE(Main::caminho.size(), 2);
        }
        QCOMPARE(f.env.sound.files().contains(Sons::somClique.ficheiro), opens);
        if (!opens) {
            QVERIFY(carrossel(f)->moving());
            Toque::click(f.stage.get(), kCentro); // swallowed while the strip settles
            QCOMPARE(Main::caminho.back().label, QStringLiteral("Home"));
            f.env.clock.advance(1000);
            QCOMPARE(strip(f), -200.0);
            QVERIFY(!carrossel(f)->moving());
            Toque::click(f.stage.get(), kCentro);
            QCOMPARE(Main::caminho.back().label, QStringLiteral("Games"));
        }
        QCOMPARE(Main::userSelected, 0);
    }

    void theNearestCardIsSelectedWhileDragging()
    {
        ShellFixture f;
        f.start();
        Main::listaUsers.push_back(UserDados(QStringLiteral("Ana"), QStringLiteral("2")));
        f.toHome();
        UsersMenu *menu = carrossel(f);
        // The strip goes from -200 to -290, which is 90 from the guest and 110 from card 2. Twenty
        // more pixels bring it to -310 and the choice flips, before the finger lifts.
        arrasta(f.stage.get(), kCentro, -90, false);
        QCOMPARE(UsersMenu::kSelected, 1);
        Toque::move(f.stage.get(), kCentro + QPointF(-110, 0));
        QCOMPARE(UsersMenu::kSelected, 2);
        QVERIFY(menu->UsersItem[2]->but->inputEnabled());
        QVERIFY(menu->UsersItem[2]->butDel->inputEnabled());
        QVERIFY(!menu->UsersItem[1]->but->inputEnabled());
        // Leaving the carousel lets the strip settle, as a release does.
        Toque::move(f.stage.get(), QPointF(240, 760));
        f.env.clock.advance(30);
        // One tick of 30 ms moves the strip 10 towards its rest, from -310 to -320.
        QCOMPARE(strip(f), -310.0 - 10);
        f.env.clock.advance(1000);
        QCOMPARE(strip(f), -400.0);
        Toque::release(f.stage.get(), QPointF(240, 760));
        QCOMPARE(strip(f), -400.0);
    }

    void cardsAreMadeAsTheStripBringsThemNear()
    {
        ShellFixture f;
        f.start();
        for (int i = 1; i <= 40; ++i)
            Main::listaUsers.push_back(UserDados(QStringLiteral("P%1").arg(i), QStringLiteral("1")));
        f.toHome();
        UsersMenu *menu = carrossel(f);
        // UsersItem has its full length from the start, with null for cards not yet made; this
        // lists the places that are filled.
        const auto feitos = [menu] {
            QList<int> ks;
            for (int k = 0; k < menu->UsersItem.size(); ++k)
                if (menu->UsersItem[k])
                    ks << k;
            return ks;
        };
        QCOMPARE(menu->UsersItem.size(), 42);
        QCOMPARE(feitos(), (QList<int>{0, 1, 2, 3, 4, 5}));

        // Halfway between two cards the lower one stays selected.
        arrasta(f.stage.get(), kCentro, -100, false);
        // -300 is as far from -200 as from -400, and the tie leaves card 1. One pixel more gives
        // card 2, where the strip settles after the release.
        QCOMPARE(UsersMenu::kSelected, 1);
        Toque::move(f.stage.get(), kCentro + QPointF(-101, 0));
        QCOMPARE(UsersMenu::kSelected, 2);
        Toque::release(f.stage.get(), kCentro + QPointF(-101, 0));
        f.env.clock.advance(1000);

        // A swipe of 460 moves the strip 2.3 cards and it settles two further on, so from card 2
        // ten swipes end at card 22. The finger goes from x 470 to x 10 at one height, since
        // leaving the carousel would end the drag.
        for (int swipe = 0; swipe < 10; ++swipe) {
            arrasta(f.stage.get(), QPointF(470, 430), -460);
            f.env.clock.advance(1000);
        }
        QCOMPARE(UsersMenu::kSelected, 22);
        QCOMPARE(strip(f), -4400.0);
        QCOMPARE(feitos().size(), 28); // the last swipe reached 22.3 cards in
        QVERIFY(!menu->UsersItem[28]);
        UserItem *centrado = menu->UsersItem[22];
        // A card sits at 200 times its place inside the strip, so 4400 and the strip's -4400
        // cancel out. Card 22 shows player 21, hence P21.
        QCOMPARE(centrado->x(), 4400.0);
        QCOMPARE(centrado->texto->plain(), QStringLiteral("P21"));
        QCOMPARE(centrado->scale(), 1.0);
        QVERIFY(menu->UsersItem[21]->scale() < centrado->scale()); // its neighbours stand back
        QVERIFY(centrado->but->inputEnabled() && centrado->butDel->inputEnabled());
        QVERIFY(!menu->UsersItem[21]->but->inputEnabled());

        Toque::click(f.stage.get(), centrado->butDel);
        f.env.clock.advance(300);
        Toque::click(f.stage.get(), alerta(f)->okBut);
        // P21 goes and the later cards move down one place: 22 now shows P22 and stands where P21
        // did. Cards 0 to 27 had been made, so with one gone entry 27 is empty.
        QCOMPARE(Main::listaUsers.size(), size_t(40));
        QCOMPARE(menu->UsersItem.size(), 41);
        QCOMPARE(strip(f), -200.0);
        QCOMPARE(menu->UsersItem[22]->texto->plain(), QStringLiteral("P22"));
        QCOMPARE(menu->UsersItem[22]->x(), 4400.0);
        QVERIFY(!menu->UsersItem[27]);
        // Centring card 26 brings card 30 near enough to be made. It must take its player from the
        // shortened list, and the click on card 26 then picks player 25.
        menu->centra(menu->UsersItem[26]);
        QCOMPARE(menu->UsersItem[30]->texto->plain(), QStringLiteral("P30"));
        QCOMPARE(menu->UsersItem[30]->x(), 6000.0);
        menu->UsersItem[26]->but->click();
        QCOMPARE(Main::userSelected, 25);
    }

    void aSettledStripIsDrawnAsSharpAsANewOne()
    {
        ShellFixture f;
        f.start();
        Main::listaUsers.push_back(UserDados(QStringLiteral("Ana"), QStringLiteral("2")));
        f.toHome();
        f.stage->grab(); // the cards are drawn at rest before the swipe
        arrasta(f.stage.get(), kCentro, -60, false);
        f.stage->grab(); // and stretched while the finger moves
        Toque::move(f.stage.get(), kCentro + QPointF(-200, 0));
        Toque::release(f.stage.get(), kCentro + QPointF(-200, 0));
        f.env.clock.advance(1000);
        QCOMPARE(UsersMenu::kSelected, 2);
        const QImage settled = f.stage->grab().toImage();
        // Going to Home again makes the screen anew, and kSelected still holds 2, so it opens in
        // the same place. A difference would mean that a picture kept from the stretched drawing
        // was still on show.
        f.main->gotoAndStop(QStringLiteral("Home"));
        f.env.clock.advance(1000);
        QCOMPARE(f.stage->grab().toImage(), settled);
    }

    void aDragPastTheLastCardGlidesBack()
    {
        ShellFixture f;
        f.start();
        f.toHome();
        arrasta(f.stage.get(), QPointF(470, 430), -460);
        // The strip follows the finger for the whole 460 from -200, past the end of the row. Card
        // 1 is the last, so it stays selected.
        QCOMPARE(strip(f), -660.0);
        QCOMPARE(UsersMenu::kSelected, 1);
        f.env.clock.advance(30);
        QCOMPARE(strip(f), -650.0);
        // Each tick of 30 ms moves it 10: 44 of them take it from -650 to -210, and the next one
        // ends the glide exactly on -200.
        f.env.clock.advance(30 * 44);
        QCOMPARE(strip(f), -210.0);
        QVERIFY(carrossel(f)->moving());
        f.env.clock.advance(30);
        QCOMPARE(strip(f), -200.0);
        QVERIFY(!carrossel(f)->moving());
        QCOMPARE(Main::caminho.back().label, QStringLiteral("Home"));
    }

    void aNewPlayerIsSavedAndCentred()
    {
        ShellFixture f;
        f.start();
        f.toHome();
        // A drag of 200 to the right brings card 0 to the centre, and the tap there opens the
        // form.
        arrasta(f.stage.get(), kCentro, 200);
        f.env.clock.advance(1000);
        QCOMPARE(UsersMenu::kSelected, 0);
        Toque::click(f.stage.get(), kCentro);
        QCOMPARE(Main::caminho.back().label, QStringLiteral("NewUser"));
        f.env.clock.advance(1000);
        NewUserMovie *form = formulario(f);
        QVERIFY(form);
        // There is no name to confirm yet, and the first avatar has none before it.
        QVERIFY(!form->avancarBut->inputEnabled());
        QVERIFY(!form->anteriorBut->inputEnabled());

        for (int i = 0; i < 2; ++i)
            Toque::click(f.stage.get(), form->seguinteBut);
        QCOMPARE(form->imagens->currentFrame(), 3);
        QVERIFY(form->anteriorBut->inputEnabled());
        // The keys go to the view with no tap on the field first, so the form must have given it
        // the focus.
        QTest::keyClicks(f.stage.get(), QStringLiteral("Rui"));
        QCOMPARE(form->nome->text(), QStringLiteral("Rui"));
        QVERIFY(form->avancarBut->inputEnabled());
        f.env.sound.clear();
        Toque::click(f.stage.get(), form->avancarBut);

        QCOMPARE(nomes(), (QStringList{QString(), QStringLiteral("Rui")}));
        QCOMPARE(Main::listaUsers[1].foto, QStringLiteral("3"));
        // Read from the file right after confirming, with no stop in between: the save has to
        // happen at once. Entry 0 is the guest.
        const QJsonArray saved = QJsonDocument::fromJson(f.readDataFile()).object().value(QStringLiteral("savedData")).toArray();
        QCOMPARE(saved.size(), 2);
        QCOMPARE(saved.at(1).toArray().at(0).toString(), QStringLiteral("Rui"));
        QCOMPARE(saved.at(1).toArray().at(1).toString(), QStringLiteral("3"));
        // Confirming steps back to Home without the click sound, and the new player, index 1 in
        // the list, is the centred card 2.
        QCOMPARE(Main::caminho.size(), 1);
        QVERIFY(!f.env.sound.files().contains(Sons::somClique.ficheiro));
        UsersMenu *menu = carrossel(f);
        QCOMPARE(UsersMenu::kSelected, 2);
        QCOMPARE(strip(f), -400.0);
        QCOMPARE(menu->UsersItem[2]->currentLabel(), QStringLiteral("jogador"));
        QCOMPARE(menu->UsersItem[2]->imagem->currentFrame(), 3);
        QVERIFY(menu->UsersItem[2]->but->inputEnabled());
    }

    void theAvatarButtonsStopAtTheEndsAndTheNameDecidesConfirm()
    {
        ShellFixture f;
        abreFormulario(f);
        NewUserMovie *form = formulario(f);
        for (int i = 0; i < 10; ++i)
            form->seguinteBut->click();
        QCOMPARE(form->imagens->currentFrame(), NewUserMovie::kAvatares);
        QVERIFY(!form->seguinteBut->inputEnabled());
        for (int i = 0; i < 10; ++i)
            form->anteriorBut->click();
        QCOMPARE(form->imagens->currentFrame(), 1);
        QVERIFY(!form->anteriorBut->inputEnabled());
        QVERIFY(form->seguinteBut->inputEnabled());

        // Two spaces count as a name and are stored untrimmed; an empty text is what blocks
        // confirming. Return does the same as the confirm button.
        form->nome->setText(QStringLiteral("  "));
        QVERIFY(form->avancarBut->inputEnabled());
        form->nome->setText(QString());
        QVERIFY(!form->avancarBut->inputEnabled());
        form->nome->setText(QStringLiteral("  "));
        QTest::keyClick(f.stage.get(), Qt::Key_Return);
        QCOMPARE(nomes(), (QStringList{QString(), QStringLiteral("  ")}));
    }

    // The window keeps each piece's picture between frames: the typed name must reach it.
    void aTypedNameShowsAsItIsTyped()
    {
        ShellFixture f;
        abreFormulario(f);
        NewUserMovie *form = formulario(f);
        // The empty field is drawn first so that a kept picture exists; each letter then has to
        // replace it.
        f.stage->grab();
        for (const QChar c : QStringLiteral("Beatriz")) {
            QTest::keyClicks(f.stage.get(), QString(c));
            f.stage->grab();
        }
        QCOMPARE(form->nome->text(), QStringLiteral("Beatriz"));
        const QImage typed = f.stage->grab().toImage();
        QPixmapCache::clear(); // every piece drawn afresh
        QCOMPARE(pixelsVisiblyApart(typed, f.stage->grab().toImage()), 0);
    }

    // The blinking line that says where the next letter goes shows on the window.
    void theCursorShowsAfterTheTypedName()
    {
        ShellFixture f;
        abreFormulario(f);
        TextInput *nome = formulario(f)->nome;
        f.stage->grab();
        QTest::keyClicks(f.stage.get(), QStringLiteral("Rui"));
        const QImage shown = f.stage->grab().toImage();
        const QTextLayout *layout = nome->document()->firstBlock().layout();
        const QTextLine line = layout->lineAt(0);
        // The cursor's place is worked out from the text layout: its x within the line plus the
        // layout's own offset. A rectangle 3 wide around it is mapped through the scene to view
        // pixels, and dark ones amounting to half the line's height must be found there.
        const qreal x = line.cursorToX(nome->textCursor().positionInBlock()) + layout->position().x();
        const QRectF cursor(x - 1, line.y() + layout->position().y(), 3, line.height());
        const QRect onScreen = f.stage->mapFromScene(nome->mapRectToScene(cursor)).boundingRect();
        int dark = 0;
        for (int y = onScreen.top(); y <= onScreen.bottom(); ++y)
            for (int px = onScreen.left(); px <= onScreen.right(); ++px)
                dark += qGray(shown.pixel(px, y)) < 100;
        QVERIFY2(dark >= line.height() / 2, qPrintable(QString::number(dark)));
    }

    // The box itself says where to type: no dashed frame inside it around the focused field.
    void theFocusedNameFieldDrawsNoFrame()
    {
        ShellFixture f;
        abreFormulario(f);
        TextInput *nome = formulario(f)->nome;
        // Without the focus, a missing frame would prove nothing.
        QVERIFY(nome->hasFocus());
        const QImage shown = f.stage->grab().toImage();
        const QRect field = f.stage->mapFromScene(nome->sceneBoundingRect()).boundingRect();
        int dark = 0;
        // Two pixel rows at the top and bottom, then two columns at each side, are searched. The
        // corners are counted twice, which does not matter as the sum must be 0.
        for (int x = field.left(); x <= field.right(); ++x)
            for (int y : {field.top(), field.top() + 1, field.bottom() - 1, field.bottom()})
                dark += qGray(shown.pixel(x, y)) < 160;
        for (int y = field.top(); y <= field.bottom(); ++y)
            for (int x : {field.left(), field.left() + 1, field.right() - 1, field.right()})
                dark += qGray(shown.pixel(x, y)) < 160;
        QCOMPARE(dark, 0);
    }

    void anyNameFitsTheBoxOnOneLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("short") << QStringLiteral("Ana") << false;
        QTest::newRow("three names") << QStringLiteral("Maria Beatriz Santos") << true;
        QTest::newRow("widest letters") << QString(NewUserMovie::kMaxNome, QLatin1Char('W')) << true;
        QTest::newRow("no spaces") << QStringLiteral("Maximilianoooooooooo") << true;
    }
    void anyNameFitsTheBoxOnOneLine()
    {
        QFETCH(QString, typed);
        QFETCH(bool, shrinks);
        ShellFixture f;
        abreFormulario(f);
        TextInput *nome = formulario(f)->nome;
        const QPointF centro = Toque::centre(nome);
        const int tamanho = nome->font().pixelSize();
        QTest::keyClicks(f.stage.get(), typed);
        QCOMPARE(nome->text(), typed);
        QCOMPARE(nome->document()->firstBlock().layout()->lineCount(), 1);
        // textWidth includes the document margin on both sides, so the room for letters is less by
        // twice that.
        const qreal room = nome->textWidth() - 2 * nome->document()->documentMargin();
        QVERIFY(QFontMetricsF(nome->font()).horizontalAdvance(typed) <= room);
        QCOMPARE(nome->font().pixelSize() < tamanho, shrinks);
        QVERIFY(nome->font().pixelSize() >= 14);
        QCOMPARE(Toque::centre(nome), centro);
        // Rubbing the name out brings the letters back to their size.
        for (int i = 0; i < typed.size(); ++i)
            QTest::keyClick(f.stage.get(), Qt::Key_Backspace);
        QCOMPARE(nome->font().pixelSize(), tamanho);
        QCOMPARE(Toque::centre(nome), centro);
    }

    void theNameHoldsTwentyCharactersAndNoControls_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plain") << QStringLiteral("Ana") << QStringLiteral("Ana");
        QTest::newRow("too long") << QStringLiteral("abcdefghijklmnopqrstuvwxyz") << QStringLiteral("abcdefghijklmnopqrst");
        QTest::newRow("line breaks and tabs") << QStringLiteral("A\nn\ta\r") << QStringLiteral("Ana");
        QTest::newRow("accents") << QStringLiteral("João Zé") << QStringLiteral("João Zé");
        // The limit counts characters, not code units: 19 letters and one emoji make 20, so the
        // second emoji is dropped whole and the first is not cut in half.
        QTest::newRow("emoji stay whole") << QString(19, QLatin1Char('a')) + QStringLiteral("😀😀")
                                         << QString(19, QLatin1Char('a')) + QStringLiteral("😀");
        QTest::newRow("markup is text") << QStringLiteral("<b>x</b>") << QStringLiteral("<b>x</b>");
        QTest::newRow("a surrogate alone takes no control for its pair")
            << QStringLiteral("Ana") + QChar(0xD800) + QChar(0x0001) << QStringLiteral("Ana\uFFFD");
    }
    void theNameHoldsTwentyCharactersAndNoControls()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // Checked twice: the cleaning function alone, then a field that is given the same text.
        QCOMPARE(TextInput::limpo(typed, NewUserMovie::kMaxNome), kept);
        TextInput field(NewUserMovie::kMaxNome, 300, 30, Qt::black);
        field.setText(typed);
        QCOMPARE(field.text(), kept);
    }

    void deletingTheSecondOfThreePlayers()
    {
        ShellFixture f;
        f.start();
        for (const char *nome : {"Ana", "<b>Bia</b>", "Caio"})
            Main::listaUsers.push_back(UserDados(QString::fromUtf8(nome), QStringLiteral("1")));
        // Card 3 is Bia, player 2, since the new-player card and the guest come first. Opening on
        // it puts its delete button within reach of a tap.
        UsersMenu::kSelected = 3;
        f.toHome();
        UsersMenu *menu = carrossel(f);
        Toque::click(f.stage.get(), menu->UsersItem[3]->butDel);
        f.env.clock.advance(300);
        AlertMovie *a = alerta(f);
        QVERIFY(a);
        // The tags appear as they were typed: a name in the question is text, not markup.
        QCOMPARE(a->txt->plain(), Textos::txts.value(7) + QStringLiteral(" <b>Bia</b>?"));
        QVERIFY(a->cancelBut->y() < a->okBut->y());
        Toque::click(f.stage.get(), a->okBut);

        QCOMPARE(nomes(), (QStringList{QString(), QStringLiteral("Ana"), QStringLiteral("Caio")}));
        // Caio moves from card 4 and player 3 to card 3 and player 2, and the carousel returns to
        // the guest.
        QCOMPARE(rotulos(menu), (QStringList{QStringLiteral("0:0:novo:") + Textos::txts.value(2),
                                             QStringLiteral("1:0:convidado:") + Textos::txts.value(5),
                                             QStringLiteral("2:1:jogador:Ana"), QStringLiteral("3:2:jogador:Caio")}));
        QCOMPARE(UsersMenu::kSelected, 1);
        QCOMPARE(strip(f), -200.0);
        QCOMPARE(menu->UsersItem[3]->x(), 600.0);
        QVERIFY(menu->UsersItem[1]->but->inputEnabled());
        QVERIFY(!menu->UsersItem[3]->but->inputEnabled());
        QVERIFY(!f.main->child(QStringLiteral("cortina")));
        // On disk at once: the app may be ended any way before it is closed.
        QStringList guardados;
        for (const QJsonValue &registo : f.savedOnDisk().value(QStringLiteral("savedData")).toArray())
            guardados << registo.toArray().at(0).toString();
        QCOMPARE(guardados, (QStringList{QString(), QStringLiteral("Ana"), QStringLiteral("Caio")}));

        // The card that now stands third opens the games list of the player it shows.
        menu->centra(menu->UsersItem[3]);
        menu->UsersItem[3]->but->click();
        // A card that kept its old index, 3, would point past the end of the three players left.
        QCOMPARE(Main::userSelected, 2);
    }

    // A name from the file shows as a typed one would, and the file keeps it as it was.
    void aStoredNameIsShownCleanAndTheDeleteQuestionFits()
    {
        // Ten letters remain once the null character and the line break are dropped, so ten of the
        // 5000 x fill the shown name up to 20.
        const QString stored = QStringLiteral("Zé\u0000Ana\nMaria") + QString(5000, QLatin1Char('x'));
        const QString shown = QStringLiteral("ZéAnaMaria") + QString(10, QLatin1Char('x'));
        ShellFixture f;
        f.start();
        Main::listaUsers.push_back(UserDados(QStringLiteral("Ana"), QStringLiteral("1")));
        Main::listaUsers.push_back(UserDados(stored, QStringLiteral("2")));
        Main::saveData();
        // These bytes are the reference: after a load and another save the file must match them,
        // so cleaning a name for show may not reach the disk.
        const QByteArray file = f.readDataFile();
        QCOMPARE(Main::listaUsers.back().nome, shown);
        f.restart();
        QCOMPARE(nomes(), (QStringList{QString(), QStringLiteral("Ana"), shown}));
        f.stop();
        QCOMPARE(f.readDataFile(), file); // loading and saving again changes nothing
        QVERIFY(QDir(f.dir.path()).entryList({QStringLiteral("*.bad-*")}, QDir::Files).isEmpty());

        f.start();
        UsersMenu::kSelected = 3;
        f.toHome();
        const UserItem *card = carrossel(f)->UsersItem[3];
        QCOMPARE(card->texto->plain(), shown);
        const QList<QRectF> lines = card->texto->lineRects();
        QVERIFY(!lines.isEmpty() && lines.size() <= 2);
        for (const QRectF &line : lines)
            QVERIFY(UserItem::pilula().contains(line));

        Toque::click(f.stage.get(), card->butDel);
        f.env.clock.advance(300);
        AlertMovie *a = alerta(f);
        QVERIFY(a);
        // The question uses the cleaned name, which keeps it short whatever the file holds.
        QCOMPARE(a->txt->plain(), Textos::txts.value(7) + QLatin1Char(' ') + shown + QLatin1Char('?'));
        const QRectF screen(0, 0, Stage::kWidth, Stage::kHeight);
        QVERIFY(screen.contains(a->painel->sceneBoundingRect()));
        QVERIFY(a->painel->sceneBoundingRect().contains(a->txt->sceneBoundingRect()));
        Toque::click(f.stage.get(), a->okBut);
        QCOMPARE(nomes(), (QStringList{QString(), QStringLiteral("Ana")}));
    }

    // Whatever the question, its window and both buttons stay on the screen.
    void theQuestionsButtonsStayOnTheScreen_data()
    {
        // Texts far longer than a question about a name: words that can wrap, one word with no
        // space to break at, and a long run of line breaks.
        QTest::addColumn<QString>("texto");
        QTest::newRow("many words") << QStringLiteral("palavra ").repeated(3000);
        QTest::newRow("one long word") << QString(5000, QLatin1Char('w'));
        QTest::newRow("many lines") << QStringLiteral("<br>").repeated(400);
    }
    void theQuestionsButtonsStayOnTheScreen()
    {
        QFETCH(QString, texto);
        ShellFixture f;
        f.start();
        f.toHome();
        // The window is put on a curtain directly, without a delete, so that it can be given text
        // of free length. The callback holds ok by reference and sets it when the confirm button
        // is pressed.
        auto *cortina = new Cortina({}, f.main);
        cortina->setZValue(60);
        auto *a = new AlertMovie(cortina);
        bool ok = false;
        a->setPromptOkCancel(texto, [&ok] { ok = true; });
        f.env.clock.advance(300);
        const QRectF screen(0, 0, Stage::kWidth, Stage::kHeight);
        QVERIFY(screen.contains(a->painel->sceneBoundingRect()));
        for (const Button *b : {a->cancelBut, a->okBut})
            QVERIFY(a->painel->sceneBoundingRect().contains(b->sceneBoundingRect()));
        QVERIFY(a->painel->sceneBoundingRect().contains(a->txt->sceneBoundingRect()));
        Toque::click(f.stage.get(), a->okBut);
        QVERIFY(ok);
    }

    void cancellingTheDeleteChangesNothing_data()
    {
        QTest::addColumn<bool>("onTheCurtain");
        // The point (240, 40) lies on the curtain, outside the window; a tap there must act as the
        // cancel button does.
        QTest::newRow("cancel button") << false;
        QTest::newRow("beside the window") << true;
    }
    void cancellingTheDeleteChangesNothing()
    {
        QFETCH(bool, onTheCurtain);
        ShellFixture f;
        f.start();
        Main::listaUsers.push_back(UserDados(QStringLiteral("Ana"), QStringLiteral("1")));
        UsersMenu::kSelected = 2;
        f.toHome();
        UsersMenu *menu = carrossel(f);
        const QStringList before = rotulos(menu);
        Toque::click(f.stage.get(), menu->UsersItem[2]->butDel);
        f.env.clock.advance(300);
        if (onTheCurtain)
            Toque::click(f.stage.get(), QPointF(240, 40));
        else
            Toque::click(f.stage.get(), alerta(f)->cancelBut);
        QVERIFY(!f.main->child(QStringLiteral("cortina")));
        QCOMPARE(nomes(), (QStringList{QString(), QStringLiteral("Ana")}));
        QCOMPARE(rotulos(menu), before);
        // Unlike after a delete, the selection stays on the player's card.
        QCOMPARE(UsersMenu::kSelected, 2);
        QCOMPARE(Main::caminho.size(), 1);
    }

    void theHomeScreenReopensOnTheLastSelectedCard()
    {
        ShellFixture f;
        f.start();
        Main::listaUsers.push_back(UserDados(QStringLiteral("Ana"), QStringLiteral("1")));
        f.toHome();
        // A drag of 200 moves exactly one card, to Ana, who is player 1 on card 2. The selection
        // must survive the visit to the games list, so that backStep shows Home around the same
        // card.
        arrasta(f.stage.get(), kCentro, -200);
        f.env.clock.advance(1000);
        Toque::click(f.stage.get(), kCentro);
        QCOMPARE(Main::userSelected, 1);
        f.env.clock.advance(1000);
        Main::backStep();
        f.env.clock.advance(1000);
        QCOMPARE(UsersMenu::kSelected, 2);
        QCOMPARE(strip(f), -400.0);
    }
};

// A full QApplication is needed here, as the stage is a widget that is drawn and takes input
// events.
QTEST_MAIN(TestUsersMenu)
#include "tst_usersmenu.moc"
