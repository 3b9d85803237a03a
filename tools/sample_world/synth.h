// Sound synthesis for the sample world: mono buffers of float samples (-1 to 1) at one rate,
// simple voices added into them, and WAV encoding. Noise comes from a fixed generator, so every
// run makes the same samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sample {

inline constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;

// A buffer of silence `seconds` long.
Samples Silence(double seconds);

// A voice's loudness over time: rises linearly over `attack` seconds, then falls exponentially
// by `decay` per second (0 holds), and is cut off smoothly over the last 5 ms of the note.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
};

// Adds a note from `start` lasting `duration` seconds: a sine at `freq` plus the given
// overtones (weights of the 2nd, 3rd, ... harmonics), at peak amplitude `amp`.
void AddTone(Samples& s, double start, double duration, double freq, double amp, Envelope env,
             const std::vector<double>& overtones = {});
// Adds noise smoothed by a one-pole low-pass (`smooth` 0 is raw, towards 1 duller).
void AddNoise(Samples& s, double start, double duration, double amp, Envelope env, double smooth, uint32_t seed);

// Scales the buffer so its loudest sample has magnitude `peak`.
void Normalise(Samples& s, double peak);

// The samples as a WAV file: 16-bit PCM, mono, kSampleRate.
std::string EncodeWav(const Samples& s);

}  // namespace sample
