#include "platform/MixerSound.h"

#include "platform/AudioMixer.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>

namespace {

Q_LOGGING_CATEGORY(lcSound, "numbix.sound")

constexpr int kRate = 44100;
// What the device holds ahead of the speaker: the delay from a play to its sound.
constexpr int kBufferMs = 30;
constexpr int kTickMs = 5;
// A device that takes nothing for this long is stalled: the voices go on unheard by the clock,
// so that they still end.
constexpr int kStallMs = 250;
constexpr int kRampMs = 3;
// The preload takes one decoder at most, so that a play never waits behind a long tune.
constexpr int kParallelDecodes = 2;
// A clip longer than this is a tune: it is let go once nothing plays it, since decoding one
// again takes tens of milliseconds and keeping both tunes would hold megabytes.
constexpr int kTuneSeconds = 10;
// Below this a sample is silence, for telling when a play is first heard.
constexpr float kAudible = 1.0f / 1024;

using PlayClock = std::chrono::steady_clock;

std::atomic<QThread *> quietThread{nullptr};
QtMessageHandler previousHandler = nullptr;

void dropNoServerNotice(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool notice = type == QtWarningMsg && QThread::currentThread() == quietThread.load()
        && message.startsWith(QLatin1String("PulseAudioService:"));
    if (!notice)
        previousHandler(type, context, message);
}

// With no sound server (tests, CI) Qt warns on its first look at the devices; that normal case
// gets our own single debug line instead.
QAudioDevice defaultOutputQuietly()
{
    quietThread = QThread::currentThread();
    previousHandler = qInstallMessageHandler(dropNoServerNotice);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(previousHandler);
    quietThread = nullptr;
    return device;
}

QAudioFormat outputFormat(const QAudioDevice &device)
{
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || device.isFormatSupported(format))
        return format;
    return device.preferredFormat();
}

}

// Lives on the sound thread: decodes files, keeps the voices and feeds the output.
class MixerSound::Engine : public QObject {
public:
    Engine(QString root, const QAudioDevice &device, Counters &counters);
    ~Engine() override;

    void open();
    void preload(const QStringList &files);
    void play(const QString &file, int times, PlayClock::time_point playedAt);
    void stopAll();

private:
    struct Play {
        int times = 0;
        PlayClock::time_point playedAt;
    };
    // A voice whose first audible frame is still to be mixed, when the log asks for latencies.
    struct Probe {
        QString file;
        qint64 frame = 0;
        PlayClock::time_point playedAt;
    };
    struct Decoding {
        QString file;
        bool forPlay = false;
        QAudioDecoder *decoder = nullptr;
        std::vector<AudioSample> samples;
        int rate = 0;
    };

    void request(const QString &file, bool urgent);
    void decodeNext();
    void startDecoding(const QString &file, bool forPlay);
    void finishDecoding(Decoding *decoding);
    void endDecoding(Decoding *decoding);
    void fail(const QString &file, const QString &why);
    void startVoice(const QString &file, const AudioClip &clip, const Play &play);
    void mix(float *out, int frames);
    void advanceSilently();
    void schedule();
    void releaseIdleTunes();
    void report(const QString &file, PlayClock::time_point playedAt, double laterMs, const char *where);
    void goSilent();
    void wake();
    void tick();
    void publish();

    const QString m_root;
    const QAudioDevice m_device;
    const QAudioFormat m_format;
    Counters &m_counters;
    AudioMixer m_mixer;
    QTimer m_timer;
    QAudioSink *m_sink = nullptr;
    QIODevice *m_out = nullptr;
    QElapsedTimer m_clock; // since the voices last started from silence
    qint64 m_framesDone = 0;
    qint64 m_framesMixed = 0; // every frame ever mixed, heard or not
    std::vector<float> m_mixed;
    std::vector<Probe> m_probes;

    QHash<QString, AudioClip> m_clips;
    QSet<QString> m_failed;
    std::deque<QString> m_forPlay;
    std::deque<QString> m_preload;
    std::vector<std::unique_ptr<Decoding>> m_decoding;
    QHash<QString, QList<Play>> m_waiting; // plays of files still decoding, by file
};

MixerSound::Engine::Engine(QString root, const QAudioDevice &device, Counters &counters)
    : m_root(std::move(root))
    , m_device(device)
    , m_format(outputFormat(device))
    , m_counters(counters)
    , m_mixer(m_format.sampleRate() * kRampMs / 1000)
    , m_timer(this)
{
    m_timer.setInterval(kTickMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Engine::tick);
}

MixerSound::Engine::~Engine()
{
    m_timer.stop();
    for (const auto &decoding : m_decoding) {
        disconnect(decoding->decoder, nullptr, this, nullptr);
        delete decoding->decoder;
    }
    if (m_sink) {
        disconnect(m_sink, nullptr, this, nullptr);
        m_sink->stop();
        delete m_sink;
    }
}

void MixerSound::Engine::open()
{
    if (!m_device.isNull()) {
        m_sink = new QAudioSink(m_device, m_format, this);
        m_sink->setBufferSize(m_format.bytesForDuration(kBufferMs * 1000));
        m_out = m_sink->start();
        if (m_out && m_sink->error() == QAudio::NoError) {
            connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
                if (state == QAudio::StoppedState && m_sink->error() != QAudio::NoError)
                    goSilent();
            });
            qCDebug(lcSound) << "Sound output:" << m_device.description() << m_format << "buffer"
                             << m_format.durationForBytes(m_sink->bufferSize()) / 1000 << "ms";
            return;
        }
        delete m_sink;
        m_sink = nullptr;
        m_out = nullptr;
    }
    qCDebug(lcSound) << "No sound output: sounds run on a silent clock";
}

void MixerSound::Engine::goSilent()
{
    qCDebug(lcSound) << "Sound output lost:" << m_sink->error() << "- sounds go on silently";
    disconnect(m_sink, nullptr, this, nullptr);
    m_sink->deleteLater();
    m_sink = nullptr;
    m_out = nullptr;
}

void MixerSound::Engine::preload(const QStringList &files)
{
    for (const QString &file : files)
        request(file, false);
}

void MixerSound::Engine::play(const QString &file, int times, PlayClock::time_point playedAt)
{
    if (times >= 1) {
        if (const AudioClip clip = m_clips.value(file)) {
            startVoice(file, clip, {times, playedAt});
            wake();
        } else if (!m_failed.contains(file)) {
            m_waiting[file].append({times, playedAt});
            request(file, true);
        }
    }
    publish();
}

void MixerSound::Engine::stopAll()
{
    if (m_timer.isActive())
        advanceSilently();
    m_mixer.stopAll();
    // The fading voices end within the ramp: the silent clock must not sleep past that.
    if (m_timer.isActive())
        schedule();
    m_waiting.clear();
    m_probes.clear();
    publish();
}

void MixerSound::Engine::startVoice(const QString &file, const AudioClip &clip, const Play &play)
{
    // The silent clock may have slept since its last tick: the new voice starts now, not then.
    if (m_timer.isActive())
        advanceSilently();
    m_mixer.start(clip, play.times);
    if (!lcSound().isDebugEnabled())
        return;
    const auto audible = std::find_if(clip->begin(), clip->end(),
                                      [](AudioSample s) { return std::abs(AudioPcm::value(s)) >= kAudible; });
    if (audible == clip->end())
        return;
    const qint64 lead = audible - clip->begin();
    if (m_sink)
        m_probes.push_back({file, m_framesMixed + lead, play.playedAt});
    else
        report(file, play.playedAt, lead * 1000.0 / m_format.sampleRate(), "silent clock");
}

// Every frame goes through here, heard by the device or only counted by the silent clock, so
// that a play's first audible frame is known to have left the mixer.
void MixerSound::Engine::mix(float *out, int frames)
{
    m_mixer.mix(out, frames);
    m_framesMixed += frames;
    std::erase_if(m_probes, [this](const Probe &probe) {
        if (probe.frame >= m_framesMixed)
            return false;
        report(probe.file, probe.playedAt, 0, "sent to the device");
        return true;
    });
}

void MixerSound::Engine::report(const QString &file, PlayClock::time_point playedAt, double laterMs, const char *where)
{
    const std::chrono::duration<double, std::milli> waited = PlayClock::now() - playedAt;
    qCDebug(lcSound).noquote() << file << "heard" << QString::number(waited.count() + laterMs, 'f', 1)
                               << "ms after its play (" + QLatin1String(where) + QLatin1Char(')');
}

void MixerSound::Engine::request(const QString &file, bool urgent)
{
    if (m_clips.contains(file) || m_failed.contains(file))
        return;
    if (std::any_of(m_decoding.begin(), m_decoding.end(),
                    [&](const auto &decoding) { return decoding->file == file; }))
        return;
    if (std::find(m_forPlay.begin(), m_forPlay.end(), file) != m_forPlay.end())
        return;
    const auto preloading = std::find(m_preload.begin(), m_preload.end(), file);
    if (preloading != m_preload.end()) {
        if (!urgent)
            return;
        m_preload.erase(preloading);
    }
    (urgent ? m_forPlay : m_preload).push_back(file);
    decodeNext();
}

void MixerSound::Engine::decodeNext()
{
    const auto free = [&] { return m_decoding.size() < size_t(kParallelDecodes); };
    while (free() && !m_forPlay.empty()) {
        const QString file = m_forPlay.front();
        m_forPlay.pop_front();
        startDecoding(file, true);
    }
    const auto preloading = [&] {
        return std::any_of(m_decoding.begin(), m_decoding.end(),
                           [](const auto &decoding) { return !decoding->forPlay; });
    };
    while (free() && !preloading() && !m_preload.empty()) {
        const QString file = m_preload.front();
        m_preload.pop_front();
        startDecoding(file, false);
    }
}

void MixerSound::Engine::startDecoding(const QString &file, bool forPlay)
{
    auto *decoder = new QAudioDecoder(this);
    // GStreamer cannot open resource paths itself; it reads from the file object.
    auto *source = new QFile(m_root + file, decoder);
    if (!source->open(QIODevice::ReadOnly)) {
        const QString why = source->errorString();
        delete decoder;
        fail(file, why);
        return;
    }
    QAudioFormat format;
    format.setSampleRate(m_format.sampleRate());
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    decoder->setAudioFormat(format);
    decoder->setSourceDevice(source);

    m_decoding.push_back(std::make_unique<Decoding>());
    Decoding *decoding = m_decoding.back().get();
    decoding->file = file;
    decoding->forPlay = forPlay;
    decoding->decoder = decoder;
    connect(decoder, &QAudioDecoder::bufferReady, this, [decoding] {
        const QAudioBuffer buffer = decoding->decoder->read();
        if (!buffer.isValid())
            return;
        if (decoding->rate == 0) {
            decoding->rate = buffer.format().sampleRate();
            // Room for the whole file from the start: growing by doubling would copy the samples
            // at every step and end holding up to twice what the clip needs.
            if (const qint64 ms = decoding->decoder->duration(); ms > 0)
                decoding->samples.reserve(size_t(ms * decoding->rate / 1000 + decoding->rate / 10));
        }
        AudioPcm::appendMono(decoding->samples, buffer);
    });
    connect(decoder, &QAudioDecoder::finished, this,
            [this, decoding] { finishDecoding(decoding); });
    connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
            [this, decoding] {
                const QString file = decoding->file;
                const QString why = decoding->decoder->errorString();
                endDecoding(decoding);
                fail(file, why);
                decodeNext();
                publish();
            });
    decoder->start();
}

void MixerSound::Engine::finishDecoding(Decoding *decoding)
{
    const QString file = decoding->file;
    std::vector<AudioSample> samples =
        AudioPcm::resampled(std::move(decoding->samples), decoding->rate, m_format.sampleRate());
    endDecoding(decoding);
    if (samples.empty()) {
        fail(file, QStringLiteral("no audio in the file"));
    } else {
        const auto clip = std::make_shared<const std::vector<AudioSample>>(std::move(samples));
        m_clips.insert(file, clip);
        const QList<Play> plays = m_waiting.take(file);
        for (const Play &play : plays)
            startVoice(file, clip, play);
        if (!plays.isEmpty())
            wake();
    }
    decodeNext();
    publish();
}

void MixerSound::Engine::endDecoding(Decoding *decoding)
{
    // Called from the decoder's own signals: it is deleted once they return.
    disconnect(decoding->decoder, nullptr, this, nullptr);
    decoding->decoder->deleteLater();
    std::erase_if(m_decoding, [&](const auto &d) { return d.get() == decoding; });
}

void MixerSound::Engine::fail(const QString &file, const QString &why)
{
    qCWarning(lcSound) << "Cannot decode" << m_root + file << "-" << why;
    m_failed.insert(file);
    m_waiting.remove(file);
}

void MixerSound::Engine::wake()
{
    if (!m_timer.isActive()) {
        m_clock.restart();
        m_framesDone = 0;
    }
    tick();
}

void MixerSound::Engine::tick()
{
    const int voices = m_mixer.voiceCount();
    if (m_sink) {
        // The device sets the pace: it takes what it is about to play.
        const int frames = int(m_sink->bytesFree() / m_format.bytesPerFrame());
        if (frames > 0) {
            m_mixed.resize(frames);
            mix(m_mixed.data(), frames);
            m_out->write(AudioPcm::encoded(m_mixed.data(), frames, m_format));
            m_framesDone += frames;
        }
    }
    advanceSilently();
    if (m_mixer.voiceCount() < voices)
        releaseIdleTunes();
    schedule();
    publish();
}

// The frames nobody hears: all of them without a device, those of a stalled device otherwise.
void MixerSound::Engine::advanceSilently()
{
    const int rate = m_format.sampleRate();
    const auto due = qint64(double(m_clock.nsecsElapsed()) * rate / 1e9);
    const qint64 unheard = due - m_framesDone - (m_sink ? qint64(rate) * kStallMs / 1000 : 0);
    if (unheard > 0) {
        mix(nullptr, int(unheard));
        m_framesDone += unheard;
    }
}

void MixerSound::Engine::schedule()
{
    if (m_mixer.voiceCount() == 0) {
        m_timer.stop();
        return;
    }
    int ms = kTickMs;
    // With nobody listening there is nothing to do until the next voice ends: an app that
    // plays its music to no device then costs no CPU.
    if (!m_sink)
        ms = qMax(kTickMs, int(std::ceil(m_mixer.framesUntilFirstEnd() * 1000.0 / m_format.sampleRate())));
    if (!m_timer.isActive() || m_timer.interval() != ms)
        m_timer.start(ms);
}

void MixerSound::Engine::releaseIdleTunes()
{
    const auto tune = size_t(m_format.sampleRate()) * kTuneSeconds;
    for (auto it = m_clips.begin(); it != m_clips.end();) {
        if (it.value().use_count() == 1 && it.value()->size() > tune)
            it = m_clips.erase(it);
        else
            ++it;
    }
}

void MixerSound::Engine::publish()
{
    int waiting = 0;
    for (const QList<Play> &plays : std::as_const(m_waiting))
        waiting += int(plays.size());
    m_counters.voices = m_mixer.voiceCount() + waiting;
}

MixerSound::MixerSound(QString root, QObject *parent)
    : QObject(parent)
    , m_thread(std::make_unique<QThread>())
    , m_engine(new Engine(std::move(root), defaultOutputQuietly(), m_counters))
{
    m_thread->setObjectName(QStringLiteral("MixerSound"));
    m_engine->moveToThread(m_thread.get());
    m_thread->start();
    QMetaObject::invokeMethod(m_engine, [engine = m_engine] { engine->open(); });
}

MixerSound::~MixerSound()
{
    QMetaObject::invokeMethod(m_engine, [engine = m_engine] { delete engine; },
                              Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

void MixerSound::preload(const QStringList &files)
{
    QMetaObject::invokeMethod(m_engine, [engine = m_engine, files] { engine->preload(files); });
}

void MixerSound::play(const QString &file, int times)
{
    ++m_counters.posted;
    QMetaObject::invokeMethod(m_engine, [engine = m_engine, &counters = m_counters, file, times,
                                         playedAt = PlayClock::now()] {
        engine->play(file, times, playedAt);
        --counters.posted;
    });
}

void MixerSound::stopAll()
{
    QMetaObject::invokeMethod(m_engine, [engine = m_engine] { engine->stopAll(); });
}

int MixerSound::activeVoices() const
{
    // Posted first: the engine counts a play in before it stops counting it as posted.
    const int posted = m_counters.posted;
    return posted + m_counters.voices;
}
