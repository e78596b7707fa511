/*
 * Describes the stage and its buttons to Qt's accessibility layer, which asks fabrica() for an
 * interface to each object. The stage works out its children afresh from the buttons Foco can
 * reach, and each button finds its way back to the stage through the first view of its scene.
 * Nothing about position, name or focus is stored here, so answers follow the live pieces.
 */
#include "platform/Acessivel.h"

#include "platform/Button.h"
#include "platform/Foco.h"
#include "platform/Stage.h"

#include <QAccessibleWidget>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>

namespace {

// What a button shows in words: the first text inside it that is on the screen.
QString textoDe(const QGraphicsItem *item)
{
    // Searches depth first in child order; a hidden child is skipped with everything inside it, so
    // its text never becomes the name.
    for (const QGraphicsItem *filho : item->childItems()) {
        if (!filho->isVisible())
            continue;
        if (const auto *t = dynamic_cast<const QGraphicsTextItem *>(filho); t && !t->toPlainText().trimmed().isEmpty())
            return t->toPlainText().simplified();
        if (QString dentro = textoDe(filho); !dentro.isEmpty())
            return dentro;
    }
    return {};
}

Stage *stageDe(const QGraphicsItem *item)
{
    if (!item->scene() || item->scene()->views().isEmpty())
        return nullptr;
    return dynamic_cast<Stage *>(item->scene()->views().constFirst());
}

class BotaoAcessivel : public QAccessibleObject {
public:
    explicit BotaoAcessivel(Button *b) : QAccessibleObject(b) {}
    // The cast holds because fabrica() makes this interface for a Button and nothing else.
    Button *botao() const { return static_cast<Button *>(object()); }

    QAccessibleInterface *parent() const override
    {
        Stage *s = stageDe(botao());
        return s ? QAccessible::queryAccessibleInterface(s) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        return botao()->nome.isEmpty() ? textoDe(botao()) : botao()->nome;
    }
    QRect rect() const override
    {
        Stage *s = stageDe(botao());
        if (!s)
            return {};
        // From scene to view pixels, then to the screen. mapFromScene() answers in the viewport's
        // coordinates, so the viewport must do the last step; the view's own origin may differ by
        // its frame.
        const QRect naVista = s->mapFromScene(botao()->sceneBoundingRect()).boundingRect();
        return QRect(s->viewport()->mapToGlobal(naVista.topLeft()), naVista.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        st.focusable = true;
        Stage *s = stageDe(botao());
        // The ring may still remember a button while hidden, so both its visibility and its target
        // count.
        st.focused = s && s->foco()->isVisible() && s->foco()->focado() == botao();
        return st;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The caller casts this bare pointer straight to QAccessibleActionInterface, so it must
        // point at that very subobject. It belongs to this interface and must not outlive it.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(&m_accoes) : nullptr;
    }

private:
    // Pressing from the accessibility tree does what a tap does.
    struct Accoes : QAccessibleActionInterface {
        explicit Accoes(BotaoAcessivel *dono) : dono(dono) {}
        QStringList actionNames() const override { return {pressAction()}; }
        void doAction(const QString &accao) override
        {
            // click() checks that the button takes input and has an action, so a disabled button
            // ignores the request.
            if (accao == pressAction())
                dono->botao()->click();
        }
        QStringList keyBindingsForAction(const QString &) const override { return {}; }
        BotaoAcessivel *dono;
    } m_accoes{this};
};

class StageAcessivel : public QAccessibleWidget {
public:
    explicit StageAcessivel(Stage *s) : QAccessibleWidget(s, QAccessible::Client, QStringLiteral("Numbix")) {}
    Stage *stage() const { return static_cast<Stage *>(widget()); }
    // Computed at each call: an index is good only until the reachable buttons change.
    QList<Button *> botoes() const { return Foco::alcancaveis(stage()->stageScene()); }

    int childCount() const override { return int(botoes().size()); }
    QAccessibleInterface *child(int i) const override
    {
        // value() gives null for an index out of range, which can happen when a button went away
        // after the count was read.
        Button *b = botoes().value(i);
        return b ? QAccessible::queryAccessibleInterface(b) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *filho) const override
    {
        return filho ? int(botoes().indexOf(qobject_cast<Button *>(filho->object()))) : -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        Foco *f = stage()->foco();
        return f->isVisible() && f->focado() ? QAccessible::queryAccessibleInterface(f->focado()) : nullptr;
    }
};

QAccessibleInterface *fabrica(const QString &, QObject *objecto)
{
    if (auto *s = dynamic_cast<Stage *>(objecto))
        return new StageAcessivel(s);
    if (auto *b = qobject_cast<Button *>(objecto))
        return new BotaoAcessivel(b);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

void Acessivel::instala()
{
    // A local static is initialised once, so calling instala() again does not install the factory
    // again.
    static const bool feito = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    Q_UNUSED(feito);
}
