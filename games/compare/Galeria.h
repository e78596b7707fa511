#pragma once

class Galeria;

namespace compare {

// The comparison game in the gallery: its first level, signs docked, a wrong answer judged, and
// the first level with measures.
void fotos(Galeria &galeria);

} // namespace compare
