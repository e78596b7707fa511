#pragma once

class Galeria;

namespace treasure {

// The treasure hunt's shots: each kind of problem, the help animation, a clue's ring painted.
void fotos(Galeria &galeria);

} // namespace treasure
