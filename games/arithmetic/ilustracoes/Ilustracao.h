#pragma once
#include "pieces/Funcoes.h"
#include "platform/Button.h"
#include "platform/Clip.h"
#include <QList>

namespace arithmetic {

// The picture beside a sentence: it shows the given terms, and each number the child chooses.
class Ilustracao : public Clip {
    Q_OBJECT
public:
    using Clip::Clip;
    // values [a, b, result] or, for division, [a, b, quotient, remainder]; flag i true = box i hidden
    virtual void setNewIlustracao(const QList<int> &valores, const QList<bool> &editFlags) = 0;
    virtual void mudaNumero(int numero, int indice) = 0;

protected:
    // A panel behind one part of the picture, filling `caixa`. Panels are buttons that the
    // picture switches off as it shows, so they fade back and let presses through.
    Button *novoPainel(const QString &nome, const QRectF &caixa)
    {
        auto *painel = new Button(this);
        auto *fundo = new Clip(painel);
        fundo->setLook(QStringLiteral("aritmetica"), QStringLiteral("painelIlustracao"));
        fundo->setAcceptedMouseButtons(Qt::NoButton);
        // The look is stretched on a child: the button keeps its own transform for its feedback.
        fundo->setTransform(QTransform::fromScale(caixa.width() / kLarguraPainel, caixa.height() / kAlturaPainel));
        painel->setPos(caixa.center());
        painel->setHitArea(QRectF(-caixa.width() / 2, -caixa.height() / 2, caixa.width(), caixa.height()));
        setName(painel, nome);
        Funcoes::enableBut(painel, false);
        return painel;
    }

    static constexpr qreal kLarguraPainel = 440;
    static constexpr qreal kAlturaPainel = 170;
};

} // namespace arithmetic
