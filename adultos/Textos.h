#pragma once

#include "pieces/Textos.h"

#include <algorithm>

namespace adultos {

// Where the corner's texts stand in `Textos::txtsAdultos`.
enum class Texto {
    Botao,         // the options menu's button
    Titulo,
    Segura,        // the gate: press and hold
    Escreve,       // the gate: type the number in digits
    Turma,
    Relatorio,
    Guardado,      // the report was saved in:
    NaoGuardado,   // the report could not be saved in:
    Fechado,       // a level still locked
    Estrelas,
    SemJogadores,
    SemMedalha,    // a level's medal by its score, 0 to 4
    Bronze,
    Prata,
    Ouro,
    OuroComLouros,
    NumeroErrado,
    Jogador,
    TocaNumNome,
    Subir,
    Descer,
    Apagar,
    Nivel,
};

inline QString texto(Texto t) { return Textos::txtsAdultos.value(int(t)); }
// The medal of a score, 0 to 4, in words.
inline QString medalha(int pontos) { return Textos::txtsAdultos.value(int(Texto::SemMedalha) + std::clamp(pontos, 0, 4)); }

} // namespace adultos
