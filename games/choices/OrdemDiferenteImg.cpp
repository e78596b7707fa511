/*
 * Builds a still picture of one pair of characters in both orders: two scaled-down podiums side by
 * side, the second filled the other way round, with a sign over the middle.
 */
#include "choices/OrdemDiferenteImg.h"

#include "choices/Boneco.h"
#include "choices/Fotografia.h"
#include "choices/Podio.h"

namespace choices {

namespace {
constexpr qreal kEscala = 0.58;
}

OrdemDiferenteImg::OrdemDiferenteImg(QGraphicsItem *parent) : Clip(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    const qreal largura = kTamanhoDaFoto.width() * kEscala;
    // The spare width is cut in four: one part at each outer edge and two between the podiums,
    // which together fill kTamanho exactly.
    const qreal margem = (kTamanho.width() - 2 * largura) / 4;
    const QList<QList<int>> quem{{0, 1}, {1, 0}};
    for (int lado = 0; lado < 2; ++lado) {
        auto *podio = new PodioAll(this);
        podio->setOrdem(true, 2);
        podio->setScale(kEscala);
        podio->setPos(margem + lado * (largura + 2 * margem), 0);
        for (int i = 0; i < 2; ++i) {
            ToyPlace *lugar = podio->places[i];
            lugar->recebe(quem[lado][i]);
            auto *boneco = new Clip(podio);
            boneco->setLook(QStringLiteral("bonecos"), Boneco::look(quem[lado][i]));
            // Character and place share the podium as parent, so the place's position serves as it
            // is.
            boneco->setPos(lugar->pos());
        }
    }
    auto *sinal = new Clip(this);
    sinal->setLook(QStringLiteral("escolhas"), QStringLiteral("sinalDiferente"));
    sinal->setPos(kTamanho.width() / 2, kTamanho.height() / 2);
}

} // namespace choices
