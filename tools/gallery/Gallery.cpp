/*
 * Takes the groups of shots in turn on one app window, with its data in a temporary folder, and
 * saves each picture as a PNG. A picture that cannot be saved, or missing artwork, makes run
 * return 1; an unnamed button is only reported on stderr.
 */
#include "gallery/Gallery.h"

#include "gallery/Shots.h"
#include "kit/Registo.h"
#include "platform/Art.h"
#include "platform/Button.h"
#include "platform/Foco.h"
#include "support/TestEnv.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

void Fotografo::foto(const QString &nome)
{
    const QString path = QDir(m_dir).filePath(nome + QStringLiteral(".png"));
    const bool ok = m_stage.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    // One failed save keeps ok() false for the rest of the run, while the later pictures are still
    // taken.
    m_ok &= ok;
    // Every button a child can reach is one a screen reader can name.
    for (Button *b : Foco::alcancaveis(m_stage.stageScene())) {
        const QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(b);
        if (acessivel && acessivel->text(QAccessible::Name).isEmpty()) {
            const QPointF onde = b->sceneBoundingRect().center();
            std::fprintf(stderr, "unnamed button on %s: \"%s\" at (%d, %d)\n", qPrintable(nome), qPrintable(b->lookId()),
                         int(onde.x()), int(onde.y()));
        }
    }
}

int Gallery::run(const QString &dir, quint64 seed)
{
    QDir().mkpath(dir);
    TestEnv env(seed);
    // Declared before app, so the folder is removed only after app has been destroyed.
    QTemporaryDir data;
    Numbix app(data.path());
    app.stage.resize(960, 1600);
    app.stage.show();
    app.stage.activateWindow(); // typing reaches the focused field, as on a desktop
    QCoreApplication::processEvents();
    Fotografo fotos(app.stage, dir);
    const Sessao sessao{app, Rota(env.clock, &app.stage), fotos};
    shell(sessao);
    jogadores(sessao);
    kit(sessao);
    jogos(sessao);
    cantoDosAdultos(sessao);
    // jogos leaves its modules registered, so they are cleared after the last group.
    Registo::limpa();
    const QStringList missing = Art::missing();
    for (const QString &id : missing)
        std::fprintf(stderr, "missing artwork: %s\n", qPrintable(id));
    return fotos.ok() && missing.isEmpty() ? 0 : 1;
}
