#pragma once

class Galeria;

namespace choices {

// The choices game in the gallery: the opening message, the stage and the podium at play with
// photos in the album, the time bar in each zone, a photo taken again, the give-up question and
// the solutions shown after giving up.
void fotos(Galeria &galeria);

} // namespace choices
