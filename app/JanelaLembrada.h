#pragma once

#include <QSize>
#include <QString>

class Stage;

// How the window stood when the app last closed: its size, and whether it filled the screen. A
// first run opens as large as the screen allows in the app's portrait shape.
class JanelaLembrada {
public:
    // Kept in the platform's settings, or in `ficheiro` when one is given (a run on a data folder
    // of its own keeps everything there).
    explicit JanelaLembrada(QString ficheiro = {});

    // Shows the stage full screen when asked, or when it last closed so; otherwise at the size it
    // had, kept within the room the screen gives.
    void mostra(Stage &stage, bool ecraInteiro) const;
    // Remembers how the stage stands now: called once its window has closed.
    void guarda(const Stage &stage) const;

    // The size for a window on a screen of this room: the remembered one kept within it, or the
    // largest portrait window that fits.
    static QSize tamanhoPara(const QSize &lembrado, const QSize &espaco);

private:
    QString m_ficheiro;
};
