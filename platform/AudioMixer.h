#pragma once

#include <QAudioFormat>
#include <QByteArray>

#include <memory>
#include <vector>

class QAudioBuffer;

// Decoded sound: mono 16-bit samples at the mixer's rate. Sixteen bits, what the output is
// asked for, take half the room of floats: a tune is kept whole while it plays, the longest in
// under 4 MiB.
using AudioSample = qint16;
using AudioClip = std::shared_ptr<const std::vector<AudioSample>>;

// The voices that sound at one moment, mixed into one mono stream. Knows no threads and no
// clock: the caller asks for the next frames at the pace of the output.
class AudioMixer {
public:
    // `rampFrames` is the length of the fade a voice gets when it starts and when it is stopped,
    // so that neither clicks.
    explicit AudioMixer(int rampFrames);

    // Plays `clip` `times` times back to back, from the next mixed frame on.
    void start(AudioClip clip, int times);
    // Fades every voice out over the ramp; they are gone once that many frames are mixed.
    void stopAll();
    int voiceCount() const { return int(m_voices.size()); }
    // Frames until the first voice ends if nothing else starts or stops: when a clock that
    // nobody hears next has work.
    qint64 framesUntilFirstEnd() const;

    // Advances every voice by `frames`, adding them into `out` clamped to [-1, 1], or only
    // advancing when `out` is null (nobody listens, but voices must still end on time).
    void mix(float *out, int frames);

private:
    struct Voice {
        AudioClip clip;
        size_t pos = 0;
        int timesLeft = 0;
        bool firstPass = true;
        int fadeLeft = -1; // frames until silence once stopped; -1 while playing
    };
    // Renders `frames` of one voice; false once it has ended.
    bool render(Voice &voice, float *out, int frames) const;

    int m_ramp;
    std::vector<Voice> m_voices;
};

namespace AudioPcm {
// A value in [-1, 1] as a stored sample (beyond that, clamped) and back.
AudioSample sample(float value);
float value(AudioSample sample);
// Appends the frames of `buffer`, whatever its sample format, averaged down to one channel.
void appendMono(std::vector<AudioSample> &samples, const QAudioBuffer &buffer);
// Linear resampling; enough for short effects decoded at an unexpected rate.
std::vector<AudioSample> resampled(std::vector<AudioSample> samples, int fromRate, int toRate);
// Mono samples as interleaved frames of `format` (Int16 or Float, the same value on every
// channel).
QByteArray encoded(const float *samples, int frames, const QAudioFormat &format);
}
