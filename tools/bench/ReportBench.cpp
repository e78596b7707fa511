/*
 * Times the writing of the grown-ups' report for a class of made-up children, from the call to the
 * finished file. The class is built once, outside the clock, and each run writes the report to a
 * temporary folder that goes away at the end.
 */
#include "bench/Benches.h"

#include "adultos/Relatorio.h"
#include "app/Jogos.h"
#include "bench/Figures.h"
#include "bench/Players.h"
#include "pieces/Textos.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr int kCriancas = 30;
constexpr double kLimite = timesRef(1000);

}

void benchReport(const Bench &b)
{
    b.report.group(QStringLiteral("Grown-ups' report (wall time, file on %1)").arg(QDir::tempPath()));
    // The games are registered before the class is built, which takes in the levels of the
    // registered games.
    registaJogos();
    Textos::setIdioma(QStringLiteral("pt"));
    const QList<adultos::Crianca> turma = adultos::turma(makePlayers(kCriancas), adultos::niveisAbertosRegistados());
    QTemporaryDir pasta;
    Figure report{QStringLiteral("the report of %1 children (a page each and the class summary)").arg(kCriancas),
                  QStringLiteral("ms"), {}, kLimite, {}};
    for (int run = 0; run < b.runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        const adultos::Relatorio r =
            adultos::escreveRelatorio(turma, pasta.path(), QDate(2025, 3, 5), QStringLiteral("pt"));
        // The clock is read before the note looks up the file's size, so that look-up is not
        // timed.
        report.samples.push_back(double(clock.nsecsElapsed()) / 1e6);
        report.note = r.escrito() ? QStringLiteral("%1 KiB").arg(QFileInfo(r.caminho).size() / 1024) : r.erro;
        // Each run writes the same name, as a first report of the day does.
        QFile::remove(r.caminho);
    }
    b.report.add(std::move(report));
}
