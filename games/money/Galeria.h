#pragma once

class Galeria;

namespace money {

// The shop in the gallery: an article on sale, the wallet open with coins on the counter, the
// till open with the change, and a timed level.
void fotos(Galeria &galeria);

} // namespace money
