#pragma once

#include <QString>
#include <QStringList>

// One named sound of the catalogue, bound to its file.
struct Som {
    QString ficheiro;
    void play(int vezes = 1) const;
};

// The twenty sounds of the app. The music switch governs only the two background tunes,
// and the shell decides when to play those; effects always play.
class Sons {
public:
    static inline const Som somRelogio{QStringLiteral("sons/clock.mp3")};
    static inline const Som somAmbiente1{QStringLiteral("sons/Blue_Skies.mp3")};
    static inline const Som somAmbiente2{QStringLiteral("sons/Jack_in_the_Box.mp3")};
    static inline const Som somClique{QStringLiteral("sons/bubble_clap.mp3")};
    static inline const Som somCerto{QStringLiteral("sons/soundCerto.mp3")};
    static inline const Som somErrado{QStringLiteral("sons/soundErrado.mp3")};
    static inline const Som somMartelo{QStringLiteral("sons/martelo.mp3")};
    static inline const Som somOoooh{QStringLiteral("sons/ooooh.mp3")};
    static inline const Som somYay{QStringLiteral("sons/yay.mp3")};
    static inline const Som somAplausos1{QStringLiteral("sons/aplausos1.mp3")};
    static inline const Som somAplausos2{QStringLiteral("sons/aplausos2.mp3")};
    static inline const Som somAplausos3{QStringLiteral("sons/aplausos3.mp3")};
    static inline const Som somTrompete{QStringLiteral("sons/trompete.mp3")};
    static inline const Som pegaSinal{QStringLiteral("sons/pegaSinal.mp3")};
    static inline const Som pum{QStringLiteral("sons/pum.mp3")};
    static inline const Som caixaReg{QStringLiteral("sons/caixaReg.mp3")};
    static inline const Som coin{QStringLiteral("sons/coin.mp3")};
    static inline const Som camera{QStringLiteral("sons/camera.mp3")};
    static inline const Som encontraTesouro{QStringLiteral("sons/encontra_tesouro.mp3")};
    static inline const Som pim{QStringLiteral("sons/pim.mp3")};

    // The effects' files: decoded ahead, while the tunes wait for their first play.
    static QStringList efeitos();
    static void stopAll();
};
