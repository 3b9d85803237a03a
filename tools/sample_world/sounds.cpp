// The sample world's sound effects: short synthesised sounds, one family of timbres per kind.
#include "sample_world.h"
#include "synth.h"

namespace sample {

namespace {

// "mouseclick.wav": the interface click, a dull tick of noise with a short high ping.
Samples Click() {
    Samples s = Silence(0.045);
    AddNoise(s, 0, 0.045, 0.8, {0.0005, 160}, 0.55, 1);
    AddTone(s, 0, 0.045, 1760, 0.35, {0.001, 120}, {0.3});
    Normalise(s, 0.7);
    return s;
}

}  // namespace

void MakeSounds(const std::string& sound_dir) {
    WriteWholeFile(sound_dir + "mouseclick.wav", EncodeWav(Click()));
}

}  // namespace sample
