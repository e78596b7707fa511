#pragma once

#include "app/Startup.h"
#include "support/Rota.h"

#include <QString>

class Main;
class QGraphicsScene;

// Each shot is the window's own picture, taken through its paint event with the pieces' cached
// pixmaps, so that what is looked at is what a child sees.
class Fotografo {
public:
    Fotografo(Stage &stage, QString dir) : m_stage(stage), m_dir(std::move(dir)) {}

    // The window as it stands, in DIR/<nome>.png.
    void foto(const QString &nome);
    bool ok() const { return m_ok; }

private:
    Stage &m_stage;
    QString m_dir;
    bool m_ok = true;
};

// What every group of shots works with.
struct Sessao {
    Numbix &app;
    Rota rota;
    Fotografo &fotos;
    Main &main() const { return *app.main; }
    QGraphicsScene *scene() const { return app.stage.stageScene(); }
};

// The gallery's players by their place in the list: a new one, and one well on the way through
// several games.
constexpr int kNovo = 1;
constexpr int kAdiantado = 2;

// The groups of shots, in the order they are taken: each starts where the one before ended.
void shell(const Sessao &s);
void jogadores(const Sessao &s);
void kit(const Sessao &s);
void jogos(const Sessao &s);
void cantoDosAdultos(const Sessao &s);
