/*
 * Lays out the robot's pictures as frames of one clip and picks among them by label. The
 * constructor builds the picture list and then walks the same facings in the same order to label
 * it, so the two passes must change together. The other methods only jump to a frame, working from
 * `estado`, the facing last set.
 */
#include "balls/Boneco.h"

namespace balls {

namespace {
const QString kArt = QStringLiteral("robo");
// The picture half way through a turn between two facings, by the facing it starts from and
// the way it turns (left, right).
const QString kMeioDaVolta[4][2]{
    {QStringLiteral("boneco_td"), QStringLiteral("boneco_et")}, // tras
    {QStringLiteral("boneco_df"), QStringLiteral("boneco_td")}, // dir
    {QStringLiteral("boneco_fe"), QStringLiteral("boneco_df")}, // frente
    {QStringLiteral("boneco_et"), QStringLiteral("boneco_fe")}, // esq
};
constexpr Campo::Facing kFacings[]{Campo::Facing::Tras, Campo::Facing::Dir, Campo::Facing::Frente,
                                   Campo::Facing::Esq};
} // namespace

Boneco::Boneco(Campo::Facing facing, QGraphicsItem *parent) : Clip(parent), estado(facing)
{
    // Frames 1 to 4 are the stills, 5 to 20 the turns, with four frames for each facing (left
    // middle, left end, right middle, right end), and 21 to 28 the happy and sad ends.
    QStringList ids;
    for (Campo::Facing f : kFacings)
        ids << QStringLiteral("boneco_") + Campo::nome(f);
    for (Campo::Facing f : kFacings) {
        for (int lado = 0; lado < 2; ++lado) {
            const Comando volta = lado == 0 ? Comando::RodaE : Comando::RodaD;
            ids << kMeioDaVolta[int(f)][lado] << QStringLiteral("boneco_") + Campo::nome(Campo::roda(f, volta));
        }
    }
    for (Campo::Facing f : kFacings)
        ids << QStringLiteral("boneco_%1Alegre").arg(Campo::nome(f)) << QStringLiteral("boneco_%1Triste").arg(Campo::nome(f));
    setFrameCount(int(ids.size()));
    setLook(kArt, ids);
    int frame = 1;
    for (Campo::Facing f : kFacings)
        addLabel(Campo::nome(f), frame++);
    for (Campo::Facing f : kFacings) {
        addLabel(Campo::nome(f) + QLatin1Char('1'), frame);
        // The right turn starts two frames on, after the left turn's middle and end pictures.
        addLabel(Campo::nome(f) + QLatin1Char('2'), frame + 2);
        frame += 4;
    }
    for (Campo::Facing f : kFacings) {
        addLabel(Campo::nome(f) + QStringLiteral("Alegre"), frame++);
        addLabel(Campo::nome(f) + QStringLiteral("Triste"), frame++);
    }
    setAcceptedMouseButtons(Qt::NoButton);
    mostra(facing);
}

void Boneco::mostra(Campo::Facing facing)
{
    estado = facing;
    gotoAndStop(Campo::nome(facing));
}

// Tick 1 shows the middle picture, and tick 2 or later the new facing: a left turn from "dir"
// shows frames 9 and 10. `estado` keeps the old facing throughout, as the label is built from it;
// mostra() sets the new one. Any command but RodaE is taken as a right turn.
void Boneco::roda(Comando volta, int tique)
{
    const QString nome = Campo::nome(estado) + (volta == Comando::RodaE ? QLatin1Char('1') : QLatin1Char('2'));
    gotoAndStop(frameOf(nome) + qBound(0, tique - 1, 1));
}

void Boneco::alegre(bool contente)
{
    gotoAndStop(Campo::nome(estado) + (contente ? QStringLiteral("Alegre") : QStringLiteral("Triste")));
}

} // namespace balls
