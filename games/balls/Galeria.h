#pragma once

class Galeria;

namespace balls {

// The ball game's shots: a program of three lines, a run with its trail, the two endings, a
// frame of each help animation.
void fotos(Galeria &galeria);

} // namespace balls
