/*
 * Keeps the tallies of right and wrong answers in a level and shows a mark for each. `score` plays
 * the next mark of its kind, adds it to the tally, then calls `accaoFinal` if either tally is
 * full, or else the callback for that kind of answer. The marks come from `marca` and rest in
 * state 1 until their answer arrives.
 */
#include "kit/ScoreMovie.h"

#include "pieces/Sons.h"

namespace {

const QString kArt = QStringLiteral("pontuacao");
// The mark lands with a little bounce.
constexpr qreal kSalto[] = {1.5, 1.3, 1.12, 1.0};
constexpr int kFrames = 1 + int(std::size(kSalto));

Clip *marca(const QString &tipo, const Som &som, QGraphicsItem *parent)
{
    // State 1 shows the "_1" picture; states 2 to 5 show "_2" at scales 1.5, 1.3, 1.12 and 1.0.
    auto *m = new Clip(parent);
    m->setFrameCount(kFrames);
    QStringList ids{tipo + QStringLiteral("_1")};
    for (int f = 2; f <= kFrames; ++f)
        ids << tipo + QStringLiteral("_2");
    m->setLook(kArt, ids);
    m->onEnter(2, [&som] { som.play(); });
    for (int f = 2; f <= kFrames; ++f)
        m->onEnter(f, [m, f] { m->setScale(kSalto[f - 2]); });
    m->onEnter(kFrames, [m] { m->stop(); });
    m->setAcceptedMouseButtons(Qt::NoButton);
    return m;
}

} // namespace

ScoreMovie::ScoreMovie(QGraphicsItem *parent) : Clip(parent)
{
    setLook(kArt, QStringLiteral("ScoreMovie_fundo"));
    setAcceptedMouseButtons(Qt::NoButton);
    for (int i = 0; i < kMarcas; ++i) {
        certo[i] = marca(QStringLiteral("certomovie"), Sons::somCerto, this);
        // Right marks run from x = 30 to 150, wrong ones from -30 to -150, filling outwards from
        // the middle.
        certo[i]->setPos(30 * (i + 1), 0);
        setName(certo[i], QStringLiteral("certo%1").arg(i + 1));
        erro[i] = marca(QStringLiteral("erradomovie"), Sons::somErrado, this);
        erro[i]->setPos(-30 * (i + 1), 0);
        setName(erro[i], QStringLiteral("erro%1").arg(i + 1));
    }
}

void ScoreMovie::score(bool right)
{
    // This also guards the arrays: one more answer of a full kind would index past its fifth mark.
    if (acabou())
        return;
    int &conta = right ? m_certos : m_errados;
    (right ? certo : erro)[size_t(conta)]->gotoAndPlay(2);
    // Until here the tally was the index of the next free mark; the callbacks below see it with
    // this answer included.
    ++conta;
    if (acabou()) {
        // Set before `accaoFinal` runs, so the callback can read it.
        classificacao = classificacaoPara(m_errados);
        if (accaoFinal)
            accaoFinal();
    } else if (const auto &accao = right ? accaoCerto : accaoErrado) {
        accao();
    }
}

int ScoreMovie::classificacaoPara(int errados)
{
    // Five right answers come with at most four wrong, so they score at least 1; 0 means that five
    // wrong ones ended the level.
    switch (errados) {
    case 0:
        return 4;
    case 1:
        return 3;
    case 2:
        return 2;
    case 3:
    case 4:
        return 1;
    default:
        return 0;
    }
}
