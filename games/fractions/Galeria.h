#pragma once

class Galeria;

namespace fractions {

// The chocolate fractions game in the gallery: each kind of problem, a cake as its chocolate
// spreads, a judged answer with its marks, and the cards being matched.
void fotos(Galeria &galeria);

} // namespace fractions
