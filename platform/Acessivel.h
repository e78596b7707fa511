#pragma once

// Makes the stage's buttons known to the platform's accessibility tree: the window lists the
// buttons a tap could reach now, each a push button named by its `nome` or, failing that, by the
// text it shows, with the keyboard's ring as the focus. Called once, before any stage is shown.
namespace Acessivel {
void instala();
}
