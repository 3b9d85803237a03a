/*
 * Builds mono float sound buffers at kSampleRate and encodes them as WAV bytes. AddTone and
 * AddNoise each hand a per-sample generator to AddVoice, which adds it into the buffer at the
 * note's place, and both shape loudness through Gain. Normalise rescales to a peak before
 * EncodeWav clamps and quantises.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sample {

namespace {

// Rises linearly over attack (attack 0.02 at t 0.01 gives 0.5), decays from the end of attack, and
// ramps to zero over the last 5 ms so notes end without a click.
double Gain(const Envelope& env, double t, double duration) {
    double g = env.attack > 0 && t < env.attack ? t / env.attack : 1.0;
    if (env.decay > 0) g *= std::exp(-env.decay * std::max(0.0, t - env.attack));
    const double tail = duration - t;
    if (tail < 0.005) g *= std::max(0.0, tail / 0.005);
    return g;
}

template <typename Voice>
void AddVoice(Samples& s, double start, double duration, Voice voice) {
    // Start and length are rounded to whole samples; the voice sees time since the note began, and
    // samples outside the buffer are dropped, so notes may overhang either end.
    const long first = std::lround(start * kSampleRate);
    const long count = std::lround(duration * kSampleRate);
    for (long i = 0; i < count; ++i) {
        const long at = first + i;
        if (at < 0 || at >= long(s.size())) continue;
        s[size_t(at)] += float(voice(double(i) / kSampleRate));
    }
}

// Writes the low `bytes` bytes of v, lowest first, as WAV needs.
void PutLE(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char(v >> (8 * i) & 0xFF));
}

}  // namespace

Samples Silence(double seconds) {
    return Samples(size_t(std::lround(seconds * kSampleRate)), 0.0f);
}

void AddTone(Samples& s, double start, double duration, double freq, double amp, Envelope env,
             const std::vector<double>& overtones) {
    AddVoice(s, start, duration, [&](double t) {
        double v = std::sin(2 * std::numbers::pi * freq * t);
        for (size_t k = 0; k < overtones.size(); ++k)
            v += overtones[k] * std::sin(2 * std::numbers::pi * freq * double(k + 2) * t);
        return amp * Gain(env, t, duration) * v;
    });
}

void AddNoise(Samples& s, double start, double duration, double amp, Envelope env, double smooth, uint32_t seed) {
    // Each step is a linear congruential update; the top 24 bits map to [-1, 1).
    uint32_t state = seed * 2654435761u + 1u;
    double low = 0;
    AddVoice(s, start, duration, [&](double t) {
        state = state * 1664525u + 1013904223u;
        const double white = double(state >> 8) / double(1u << 23) - 1.0;
        // `low` carries across calls, making a one-pole low-pass.
        low = smooth * low + (1 - smooth) * white;
        return amp * Gain(env, t, duration) * low;
    });
}

void Normalise(Samples& s, double peak) {
    float top = 0;
    for (float v : s) top = std::max(top, std::abs(v));
    // An empty or silent buffer is left unchanged, avoiding division by zero.
    if (top <= 0) return;
    const float k = float(peak / top);
    for (float& v : s) v *= k;
}

std::string EncodeWav(const Samples& s) {
    // Two bytes per sample; the RIFF size excludes its own 8-byte header, hence 36 plus data.
    const uint32_t data_bytes = uint32_t(s.size() * 2);
    std::string out;
    out.reserve(44 + data_bytes);
    out += "RIFF";
    PutLE(out, 36 + data_bytes, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);  // format chunk size
    PutLE(out, 1, 2);   // PCM
    PutLE(out, 1, 2);   // mono
    PutLE(out, kSampleRate, 4);
    PutLE(out, kSampleRate * 2, 4);  // bytes per second
    PutLE(out, 2, 2);                // bytes per frame
    PutLE(out, 16, 2);               // bits per sample
    out += "data";
    PutLE(out, data_bytes, 4);
    for (float v : s) {
        // For example, 0.5 becomes lround(16383.5) = 16384; the int16 cast and mask keep
        // two's-complement low bytes.
        const long q = std::lround(std::clamp(double(v), -1.0, 1.0) * 32767.0);
        PutLE(out, uint32_t(int16_t(q)) & 0xFFFF, 2);
    }
    return out;
}

}  // namespace sample
