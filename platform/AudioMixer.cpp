/*
 * Mixes voices into blocks of mono floats, and converts samples between the stored 16 bits, floats
 * and the output's format. start() adds a voice, and mix() has render() advance each one, dropping
 * those that report their end. stopAll() only marks the voices, so further mix() calls are needed
 * to finish their fades. Nothing here locks the voices: calls on one mixer must not overlap.
 */
#include "platform/AudioMixer.h"

#include <QAudioBuffer>

#include <algorithm>
#include <cmath>
#include <cstring>

// At least one frame, since render() divides by the ramp.
AudioMixer::AudioMixer(int rampFrames)
    : m_ramp(std::max(1, rampFrames))
{
}

void AudioMixer::start(AudioClip clip, int times)
{
    // render() dereferences the clip unchecked, so a null one must not become a voice.
    if (!clip || clip->empty() || times < 1)
        return;
    m_voices.push_back({std::move(clip), 0, times});
}

void AudioMixer::stopAll()
{
    for (Voice &voice : m_voices) {
        // A voice already fading keeps its count; a second stop would otherwise jump it back to
        // full gain.
        if (voice.fadeLeft < 0)
            voice.fadeLeft = m_ramp;
    }
}

qint64 AudioMixer::framesUntilFirstEnd() const
{
    qint64 first = -1;
    for (const Voice &voice : m_voices) {
        const auto length = qint64(voice.clip->size());
        // With 100 frames, position 30 and 3 plays left, 70 + 200 = 270 frames remain; a fade with
        // 40 frames to go cuts that to 40.
        qint64 left = length - qint64(voice.pos) + qint64(voice.timesLeft - 1) * length;
        if (voice.fadeLeft >= 0)
            left = std::min<qint64>(left, voice.fadeLeft);
        first = first < 0 ? left : std::min(first, left);
    }
    // With no voices `first` is still -1 and the answer is 0.
    return std::max<qint64>(first, 0);
}

void AudioMixer::mix(float *out, int frames)
{
    if (frames <= 0)
        return;
    if (out)
        std::fill(out, out + frames, 0.0f);
    std::erase_if(m_voices, [&](Voice &voice) { return !render(voice, out, frames); });
    // Clamped after the last voice is added, because a partial sum may pass 1 and be brought back
    // by the next voice.
    if (out)
        std::for_each(out, out + frames, [](float &s) { s = std::clamp(s, -1.0f, 1.0f); });
}

bool AudioMixer::render(Voice &voice, float *out, int frames) const
{
    const std::vector<AudioSample> &samples = *voice.clip;
    int done = 0;
    // Works in runs that stop at the clip's end or the fade's end. At position 90 of 100 with a
    // repeat left, 30 frames become runs of 10 and 20.
    while (done < frames) {
        if (voice.fadeLeft == 0)
            return false;
        if (voice.pos == samples.size()) {
            if (--voice.timesLeft < 1)
                return false;
            voice.pos = 0;
            // Repeats join at full gain; only the first pass fades in.
            voice.firstPass = false;
        }
        int n = int(std::min<size_t>(frames - done, samples.size() - voice.pos));
        if (voice.fadeLeft > 0)
            n = std::min(n, voice.fadeLeft);
        if (out) {
            for (int i = 0; i < n; ++i) {
                const size_t p = voice.pos + i;
                float gain = 1.0f;
                if (voice.firstPass && p < size_t(m_ramp))
                    gain = float(p) / float(m_ramp);
                // Multiplies the fade-in rather than replacing it: with a ramp of 100, a voice
                // stopped at frame 50 goes on from 0.5 × 1.0, without a jump.
                if (voice.fadeLeft > 0)
                    gain *= float(voice.fadeLeft - i) / float(m_ramp);
                out[done + i] += AudioPcm::value(samples[p]) * gain;
            }
        }
        voice.pos += n;
        done += n;
        if (voice.fadeLeft > 0)
            voice.fadeLeft -= n;
    }
    // Tells the end in the block that mixed the last frame, so that voiceCount() does not count a
    // finished voice until the next block.
    const bool lastFrameMixed = voice.pos == samples.size() && voice.timesLeft <= 1;
    return voice.fadeLeft != 0 && !lastFrameMixed;
}

namespace AudioPcm {

namespace {
constexpr float kFullScale = 32768.0f;
}

AudioSample sample(float value)
{
    // 1.0 scales to 32768, one more than 16 bits hold, and is clamped to 32767; -1.0 fits exactly.
    return AudioSample(std::clamp<long>(std::lround(value * kFullScale), -32768, 32767));
}

float value(AudioSample sample) { return float(sample) / kFullScale; }

void appendMono(std::vector<AudioSample> &samples, const QAudioBuffer &buffer)
{
    const QAudioFormat format = buffer.format();
    const int channels = format.channelCount();
    if (channels < 1 || format.sampleFormat() == QAudioFormat::Unknown)
        return;
    const qsizetype frames = buffer.frameCount();
    // What the decoder is asked for: taken as it comes.
    if (channels == 1 && format.sampleFormat() == QAudioFormat::Int16) {
        const auto *in = buffer.constData<AudioSample>();
        samples.insert(samples.end(), in, in + frames);
        return;
    }
    const char *data = buffer.constData<char>();
    const int frameBytes = format.bytesPerFrame();
    const int sampleBytes = format.bytesPerSample();
    for (qsizetype f = 0; f < frames; ++f) {
        const char *frame = data + f * frameBytes;
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c)
            sum += format.normalizedSampleValue(frame + c * sampleBytes);
        samples.push_back(sample(sum / float(channels)));
    }
}

std::vector<AudioSample> resampled(std::vector<AudioSample> samples, int fromRate, int toRate)
{
    if (fromRate == toRate || fromRate <= 0 || toRate <= 0 || samples.empty())
        return samples;
    // From 22050 to 44100, 1000 samples become 2000 with a step of 0.5; output 3 lies at 1.5,
    // halfway between samples 1 and 2.
    const size_t count = size_t(std::llround(double(samples.size()) * toRate / fromRate));
    std::vector<AudioSample> out(count);
    const double step = double(fromRate) / toRate;
    for (size_t i = 0; i < count; ++i) {
        const double at = i * step;
        const size_t j = std::min(size_t(at), samples.size() - 1);
        // Past the last sample there is no neighbour, so both ends of the interpolation are that
        // sample.
        const size_t k = std::min(j + 1, samples.size() - 1);
        const float frac = float(at - double(j));
        out[i] = AudioSample(std::lround(samples[j] + (samples[k] - samples[j]) * frac));
    }
    return out;
}

QByteArray encoded(const float *samples, int frames, const QAudioFormat &format)
{
    const int channels = format.channelCount();
    const int sampleBytes = format.bytesPerSample();
    QByteArray out(qsizetype(frames) * format.bytesPerFrame(), Qt::Uninitialized);
    char *dst = out.data();
    for (int f = 0; f < frames; ++f) {
        const float s = std::clamp(samples[f], -1.0f, 1.0f);
        char sample[4] = {};
        switch (format.sampleFormat()) {
        case QAudioFormat::UInt8:
            // Unsigned samples are centred: -1 gives 0, silence 128 and 1 gives 255.
            sample[0] = char(quint8(std::lround((s + 1.0f) * 127.5f)));
            break;
        case QAudioFormat::Int16: {
            const qint16 v = qint16(std::lround(s * 32767.0f));
            std::memcpy(sample, &v, sizeof v);
            break;
        }
        case QAudioFormat::Int32: {
            // In double, since a float would round 2147483647 up to a value that overflows qint32.
            const qint32 v = qint32(std::llround(double(s) * 2147483647.0));
            std::memcpy(sample, &v, sizeof v);
            break;
        }
        case QAudioFormat::Float:
            std::memcpy(sample, &s, sizeof s);
            break;
        default:
            break;
        }
        for (int c = 0; c < channels; ++c, dst += sampleBytes)
            std::memcpy(dst, sample, sampleBytes);
    }
    return out;
}

}
