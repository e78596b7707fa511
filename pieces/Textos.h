#pragma once

#include <QStringList>

// Every text that changes with the language, in ten lists addressed by index. The texts
// of each language live in assets/texts/<code>.json, the one file a translator edits.
class Textos {
public:
    static inline QStringList txts;
    static inline QStringList nomesJogos;
    static inline QStringList txtsDiv;
    static inline QStringList txtsMaiorMenorIgual;
    static inline QStringList txtsDinheiro;
    static inline QStringList txtsQEscolhas;
    static inline QStringList txtsApanhaBolas;
    static inline QStringList txtsTesouro;
    static inline QStringList txtsFracoes;
    static inline QStringList txtsAdultos; // the grown-ups' corner

    // Where the names of the buttons drawn without words stand in `txts`, read out by a screen
    // reader.
    enum Nome {
        NomeAtras = 16,
        NomeAjuda,
        NomeOpcoes,
        NomeOk,
        NomeSeguinte,
        NomeFechar,
        NomeAnterior,
        NomeEliminar,
        NomeCancelar,
        NomeDesistir,
        NomeVerOutraVez,
        NomeResposta,
    };

    static const QStringList &idiomas(); // the known codes, in the order the menu offers them
    // The known code whose texts `lang` selects: itself, or "en" for any other code.
    static QString idiomaDosTextos(const QString &lang);
    // Replaces all ten lists at once with the texts of idiomaDosTextos(lang).
    static void setIdioma(const QString &lang);
    // Empties every list, as before the first setIdioma.
    static void limpa();
};
