#pragma once

// Registers every game module under its name in the games table.
void registaJogos();
