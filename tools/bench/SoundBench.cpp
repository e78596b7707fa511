/*
 * Measures how long an effect or a tune takes from the call to play it until the mixer reports it
 * heard. The delay is the mixer's own figure: HeardLog turns on the mixer's debug log, catches its
 * messages as they are logged and hands the delays to benchSound one at a time. Messages arrive on
 * the mixer's thread and are collected on this one, so a mutex guards what the two share. The cold
 * plays come first, each on a new mixer, and the decoded effects follow on one mixer kept to the
 * end.
 */
#include "bench/Benches.h"

#include "bench/Figures.h"
#include "pieces/Sons.h"
#include "platform/MixerSound.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <optional>

namespace {

constexpr double kHeardLimit = timesRef(40);

// The mixer's own word on when each play was first heard, taken from its debug log.
class HeardLog {
public:
    HeardLog()
    {
        // Set before the handler goes in, because take drops whatever comes while s_log is null.
        s_log = this;
        // The debug rule is added last, since a later rule wins over an earlier one in Qt's filter
        // rules.
        QLoggingCategory::setFilterRules(kQuietRules + QStringLiteral("\nnumbix.sound.debug=true"));
        m_previous = qInstallMessageHandler(&HeardLog::take);
    }
    ~HeardLog()
    {
        // The old handler is put back before s_log is cleared, the reverse of the constructor.
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(kQuietRules);
        s_log = nullptr;
    }

    // The delay of the next play of `file` to be heard, in ms; none within `timeoutMs`.
    std::optional<double> next(const QString &file, int timeoutMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            {
                // The lock is held for the search alone and let go before the sleep, or the
                // mixer's thread could not add the line being waited for.
                QMutexLocker lock(&m_mutex);
                const auto it = std::find_if(m_heard.begin(), m_heard.end(), [&](const auto &h) { return h.first == file; });
                if (it != m_heard.end()) {
                    const double ms = it->second;
                    // Each delay is handed out once, so a second play of the same file waits for
                    // its own line. Delays of other files stay in the list.
                    m_heard.erase(it);
                    return ms;
                }
            }
            QThread::msleep(1);
        }
        return std::nullopt;
    }

    // Where the mixer sends its sound, as it said when it opened.
    QString output()
    {
        QMutexLocker lock(&m_mutex);
        return m_output;
    }

private:
    // Runs on whichever thread logs: the mixer logs from its own.
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // "a.wav heard 12.5 ms" gives "a.wav" and 12.5. The decimals are required: "12 ms" would
        // not match.
        static const QRegularExpression heard(QStringLiteral("^(\\S+) heard (\\d+\\.\\d+) ms"));
        if (!s_log)
            return;
        const bool mixer = qstrcmp(context.category, "numbix.sound") == 0;
        const QRegularExpressionMatch m = heard.match(message);
        QMutexLocker lock(&s_log->m_mutex);
        // The mixer's lines matched here are kept and not printed. Of the rest, debug messages are
        // dropped and the others go on to the handler that was there before.
        if (mixer && m.hasMatch())
            s_log->m_heard.emplace_back(m.captured(1), m.captured(2).toDouble());
        else if (mixer && message.startsWith(QLatin1String("No sound output")))
            s_log->m_output = QStringLiteral("no audio device: the silent clock");
        else if (mixer && message.startsWith(QLatin1String("Sound output:")))
            s_log->m_output = QStringLiteral("an audio device");
        else if (type != QtDebugMsg)
            s_log->m_previous(type, context, message);
    }

    // A message handler is a plain function without an object, so take finds its log here. Only
    // one HeardLog can be in use at a time.
    static inline HeardLog *s_log = nullptr;
    QtMessageHandler m_previous = nullptr;
    QMutex m_mutex;
    // In the order heard, so next finds the oldest play of a file first.
    std::vector<std::pair<QString, double>> m_heard;
    QString m_output;
};

// False when voices are still active after the timeout.
bool waitForSilence(const MixerSound &sound, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (sound.activeVoices() > 0)
        if (clock.elapsed() > timeoutMs)
            return false;
        else
            QThread::msleep(2);
    return true;
}

}

void benchSound(const Bench &b)
{
    b.report.group(QStringLiteral("Effect sound latency (Sound::play to the first audible samples leaving the mixer)"));
    // Made before the first mixer, so that the line a mixer logs when it opens is caught for
    // output().
    HeardLog log;
    const QStringList effects = Sons::efeitos();
    const QString click = Sons::somClique.ficheiro;

    Figure cold{QStringLiteral("first play of an effect not yet decoded"), QStringLiteral("ms"), {}, {}, {}};
    for (int run = 0; run < b.runs; ++run) {
        // A new mixer for each run, so that the effect has to be decoded again.
        MixerSound sound;
        sound.play(click, 1);
        if (const auto ms = log.next(click))
            cold.samples.push_back(*ms);
    }
    b.report.add(std::move(cold));

    const QString tune = Sons::somAmbiente1.ficheiro;
    Figure tuneCold{QStringLiteral("first play of a tune, decoded on first use"), QStringLiteral("ms"), {}, {}, {}};
    // Three runs at most, and a longer wait for each, as a whole tune is decoded.
    for (int run = 0; run < qMin(b.runs, 3); ++run) {
        MixerSound sound;
        sound.play(tune, 1);
        if (const auto ms = log.next(tune, 20000))
            tuneCold.samples.push_back(*ms);
        sound.stopAll();
    }
    b.report.add(std::move(tuneCold));

    // This mixer serves all the figures below, because the effects it has decoded must stay
    // decoded.
    MixerSound sound;
    sound.preload(effects);
    // Every effect once, so that all are decoded before the figures.
    for (const QString &file : effects) {
        sound.play(file, 1);
        // Takes the delay of this warm-up play out of the log; left there, it would be returned
        // for the first timed play of the file.
        log.next(file);
    }
    Figure quiet{QStringLiteral("decoded effect, from silence"), QStringLiteral("ms"), {}, kHeardLimit, {}};
    Figure overMusic{QStringLiteral("decoded effect, over the music"), QStringLiteral("ms"), {}, kHeardLimit, {}};
    for (int run = 0; run < b.runs; ++run)
        for (const QString &file : effects) {
            sound.stopAll();
            // A voice still sounding would make this a play over other sound, not one from
            // silence.
            waitForSilence(sound);
            sound.play(file, 1);
            if (const auto ms = log.next(file))
                quiet.samples.push_back(*ms);
        }
    sound.play(tune, 1);
    // The tune must be heard before the first effect is timed over it. It plays on through the
    // loop, which for that reason has no stopAll.
    log.next(tune);
    for (int run = 0; run < b.runs; ++run)
        for (const QString &file : effects) {
            sound.play(file, 1);
            if (const auto ms = log.next(file))
                overMusic.samples.push_back(*ms);
            QThread::msleep(20);
        }
    sound.stopAll();
    // A play not heard in time adds no sample, so the count tells how many were heard: 7 runs of
    // 10 effects make 70 when none is missed.
    const QString note = QStringLiteral("%1 plays, %2");
    quiet.note = note.arg(quiet.samples.size()).arg(log.output());
    overMusic.note = note.arg(overMusic.samples.size()).arg(log.output());
    b.report.add(std::move(quiet));
    b.report.add(std::move(overMusic));
}
