#include "platform/AudioMixer.h"
#include "platform/MixerSound.h"

#include <QAudioBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>


// The sound engine runs on real time, so the engine cases below wait for real: each one for a
// few hundred milliseconds at most. The mixer cases run on frame counts alone.
class TestMixerSound : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void voiceLastsTimesClipFrames_data();
    void voiceLastsTimesClipFrames();
    void repeatsAreSeamlessAndOnlyTheStartIsRamped();
    void sumSaturates();
    void stopAllFadesOutThenSilences();
    void pcmRoundTrip_data();
    void pcmRoundTrip();
    void resampleKeepsDurationAndShape();

    void voicesOverlapRepeatAndEndAboutOnTime();
    void stopAllEndsVoicesAndForgetsWaitingPlays();
    void undecodableFileWarnsOnceAndPlaysNothing();
    void destructionWhileBusy_data();
    void destructionWhileBusy();
};

namespace {

const QString kBeep = QStringLiteral("beep.mp3");
const QString kRoot = QStringLiteral(":/mixertest/");

// The clip the decoder would keep of these values. The cases use values that 16 bits hold
// exactly, so that what the mixer gives back can be compared exactly.
AudioClip clipOf(const std::vector<float> &values)
{
    std::vector<AudioSample> samples;
    for (float v : values)
        samples.push_back(AudioPcm::sample(v));
    return std::make_shared<const std::vector<AudioSample>>(std::move(samples));
}

AudioClip constantClip(size_t frames, float value)
{
    return clipOf(std::vector<float>(frames, value));
}

std::vector<float> mixed(AudioMixer &mixer, int frames)
{
    std::vector<float> out(frames);
    mixer.mix(out.data(), frames);
    return out;
}

// Waits until the engine reports no voice; the time it took, or -1 past `timeoutMs`. The bound
// only tells a voice that never ends from one that ends: a loaded machine (the sanitizers, the
// whole suite at once) may take a second to decode.
qint64 msUntilSilent(const MixerSound &sound, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (sound.activeVoices() > 0) {
        if (clock.elapsed() > timeoutMs)
            return -1;
        QTest::qWait(2);
    }
    return clock.elapsed();
}

}

void TestMixerSound::voiceLastsTimesClipFrames_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<bool>("listened");
    QTest::newRow("once, one chunk") << 100 << 1 << 512 << true;
    QTest::newRow("once, frame by frame") << 7 << 1 << 1 << true;
    QTest::newRow("repeated, chunk divides the clip") << 50 << 4 << 25 << true;
    QTest::newRow("repeated, chunk straddles the ends") << 50 << 4 << 33 << true;
    QTest::newRow("repeated, nobody listening") << 50 << 4 << 33 << false;
    QTest::newRow("clip shorter than the ramp") << 3 << 5 << 4 << false;
    QTest::newRow("zero times plays nothing") << 50 << 0 << 10 << true;
}

void TestMixerSound::voiceLastsTimesClipFrames()
{
    QFETCH(int, length);
    QFETCH(int, times);
    QFETCH(int, chunk);
    QFETCH(bool, listened);
    AudioMixer mixer(8);
    mixer.start(constantClip(length, 0.5f), times);
    std::vector<float> out(chunk);
    int frames = 0;
    while (mixer.voiceCount() > 0 && frames < length * times + chunk) {
        mixer.mix(listened ? out.data() : nullptr, chunk);
        frames += chunk;
    }
    QCOMPARE(mixer.voiceCount(), 0);
    // It ended in the chunk that holds its last frame, not before, not after.
    QVERIFY(frames >= length * times);
    QVERIFY(frames - chunk < length * times);
}

void TestMixerSound::repeatsAreSeamlessAndOnlyTheStartIsRamped()
{
    const int ramp = 4;
    const std::vector<float> clip = {0.875f, -0.875f, 0.75f, -0.75f, 0.625f,
                                     -0.625f, 0.5f, -0.5f, 0.375f, -0.375f};
    AudioMixer mixer(ramp);
    mixer.start(clipOf(clip), 3);
    const std::vector<float> out = mixed(mixer, 3 * int(clip.size()) + 5);
    const int n = int(clip.size());
    for (int i = 0; i < ramp; ++i)
        QCOMPARE(out[i], clip[i] * float(i) / ramp);
    for (int i = ramp; i < n; ++i)
        QCOMPARE(out[i], clip[i]);
    for (int i = n; i < 3 * n; ++i)
        QCOMPARE(out[i], clip[i % n]);
    for (size_t i = 3 * n; i < out.size(); ++i)
        QCOMPARE(out[i], 0.0f);
}

void TestMixerSound::sumSaturates()
{
    AudioMixer mixer(1);
    mixer.start(clipOf({0.0f, 0.75f, -0.75f, 0.25f}), 1);
    mixer.start(clipOf({0.0f, 0.75f, -0.75f, 0.25f}), 1);
    QCOMPARE(mixed(mixer, 4), (std::vector<float>{0.0f, 1.0f, -1.0f, 0.5f}));
}

void TestMixerSound::stopAllFadesOutThenSilences()
{
    const int ramp = 64;
    AudioMixer mixer(ramp);
    mixer.start(constantClip(10'000, 0.5f), 3);
    mixer.start(constantClip(10'000, 0.5f), 1);
    QCOMPARE(mixed(mixer, 200).back(), 1.0f);
    mixer.stopAll();
    const std::vector<float> fade = mixed(mixer, ramp);
    QVERIFY(fade.front() <= 1.0f);
    QVERIFY(fade.front() > 0.9f); // no jump down to silence: that would click
    QVERIFY(std::is_sorted(fade.rbegin(), fade.rend()));
    QVERIFY(fade.back() < 0.05f);
    QCOMPARE(mixer.voiceCount(), 0);
    QCOMPARE(mixed(mixer, 10), std::vector<float>(10, 0.0f));
}

void TestMixerSound::pcmRoundTrip_data()
{
    QTest::addColumn<QAudioFormat::SampleFormat>("sampleFormat");
    QTest::addColumn<int>("channels");
    QTest::addColumn<float>("tolerance");
    QTest::newRow("int16 mono") << QAudioFormat::Int16 << 1 << 1e-4f;
    QTest::newRow("int16 stereo") << QAudioFormat::Int16 << 2 << 1e-4f;
    QTest::newRow("float stereo") << QAudioFormat::Float << 2 << 1e-6f;
    QTest::newRow("int32 mono") << QAudioFormat::Int32 << 1 << 1e-6f;
    QTest::newRow("uint8 stereo") << QAudioFormat::UInt8 << 2 << 1e-2f;
}

void TestMixerSound::pcmRoundTrip()
{
    QFETCH(QAudioFormat::SampleFormat, sampleFormat);
    QFETCH(int, channels);
    QFETCH(float, tolerance);
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(channels);
    format.setSampleFormat(sampleFormat);
    const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
    const std::vector<float> loud = {1.5f, -3.0f};

    QByteArray bytes = AudioPcm::encoded(samples.data(), int(samples.size()), format);
    QCOMPARE(bytes.size(), qsizetype(samples.size()) * format.bytesPerFrame());
    bytes += AudioPcm::encoded(loud.data(), int(loud.size()), format);

    std::vector<AudioSample> decoded = {AudioPcm::sample(0.125f)};
    AudioPcm::appendMono(decoded, QAudioBuffer(bytes, format));
    QCOMPARE(decoded.size(), 1 + samples.size() + loud.size());
    QCOMPARE(AudioPcm::value(decoded.front()), 0.125f);
    // Kept in 16 bits, a value may move by a step more than the format alone moves it (full
    // scale is a step short of 1).
    const float within = tolerance + 1.0f / 32768;
    const auto near = [&](size_t i, float expected) {
        return std::abs(AudioPcm::value(decoded[i]) - expected) <= within;
    };
    for (size_t i = 0; i < samples.size(); ++i)
        QVERIFY2(near(1 + i, samples[i]), qPrintable(QString::number(i)));
    QVERIFY(near(1 + samples.size(), 1.0f));
    QVERIFY(near(decoded.size() - 1, -1.0f));
}

void TestMixerSound::resampleKeepsDurationAndShape()
{
    std::vector<AudioSample> ramp(220);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = AudioSample(i * 100);
    const std::vector<AudioSample> up = AudioPcm::resampled(ramp, 22050, 44100);
    QCOMPARE(up.size(), size_t(440));
    for (size_t i = 0; i + 2 < up.size(); ++i)
        QVERIFY(std::abs(up[i] - int(i) * 50) <= 1);
    QCOMPARE(AudioPcm::resampled(ramp, 48000, 44100).size(), size_t(202));
}

void TestMixerSound::voicesOverlapRepeatAndEndAboutOnTime()
{
    MixerSound sound(kRoot);
    sound.play(kBeep, 1); // not decoded yet: decoded now, then played
    QCOMPARE(sound.activeVoices(), 1);
    QVERIFY(msUntilSilent(sound) >= 0);

    for (int i = 0; i < 8; ++i)
        sound.play(kBeep, 1);
    sound.play(kBeep, 2);
    QCOMPARE(sound.activeVoices(), 9);
    const qint64 ms = msUntilSilent(sound);
    QVERIFY(ms >= 0);
    // Two beeps of a tenth of a second: a voice that ends much sooner was never timed.
    QVERIFY2(ms >= 2 * 80, qPrintable(QString::number(ms)));
}

void TestMixerSound::stopAllEndsVoicesAndForgetsWaitingPlays()
{
    MixerSound sound(kRoot);
    sound.play(kBeep, 3);
    sound.stopAll(); // the beep is still decoding: this play is forgotten
    sound.play(kBeep, 3);
    // Both plays count until the engine takes them in; then only the second one may remain
    // (had both stayed, they would sound and end together).
    bool single = false;
    QElapsedTimer clock;
    clock.start();
    while (!single && sound.activeVoices() > 0 && clock.elapsed() < 5000) {
        single = sound.activeVoices() == 1;
        QTest::qWait(2);
    }
    QVERIFY(single);

    sound.play(kBeep, 100); // ten seconds
    QCOMPARE(sound.activeVoices(), 2);
    sound.stopAll();
    QVERIFY(msUntilSilent(sound) >= 0);
}

void TestMixerSound::undecodableFileWarnsOnceAndPlaysNothing()
{
    const QRegularExpression warning(QStringLiteral("Cannot decode.*missing\\.mp3"));
    QTest::ignoreMessage(QtWarningMsg, warning);
    QTest::failOnWarning(warning);
    MixerSound sound(kRoot);
    sound.play(QStringLiteral("missing.mp3"), 1);
    QVERIFY(msUntilSilent(sound) >= 0);
    sound.play(QStringLiteral("missing.mp3"), 2);
    sound.play(kBeep, 1);
    QVERIFY(msUntilSilent(sound) >= 0);
}

void TestMixerSound::destructionWhileBusy_data()
{
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<bool>("stopFirst");
    QTest::newRow("while decoding") << 0 << false;
    QTest::newRow("while sounding") << 60 << false;
    QTest::newRow("while fading out") << 60 << true;
}

void TestMixerSound::destructionWhileBusy()
{
    QFETCH(int, afterMs);
    QFETCH(bool, stopFirst);
    QElapsedTimer clock;
    clock.start();
    {
        MixerSound sound(kRoot);
        sound.preload({kBeep});
        sound.play(kBeep, 50);
        if (afterMs > 0)
            QTest::qWait(afterMs);
        if (stopFirst)
            sound.stopAll();
    }
    // Well short of the five seconds the voice would sound: nothing waited for it to end.
    QVERIFY(clock.elapsed() < 4000);
}

int main(int argc, char **argv)
{
    // The decoder must be pinned before the application object picks a backend.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QCoreApplication app(argc, argv);
    TestMixerSound test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mixersound.moc"
