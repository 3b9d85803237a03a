// The pictures and sounds of trading and of the interface bar's screens: the quantity slider's
// knob and click.
#include <string>

#include "draw.h"
#include "pictures.h"
#include "sample_world.h"
#include "synth.h"

namespace sample {

namespace {

// A round brass knob, 20 x 30, held by its centre.
void MakeSliderKnob(const std::string& gfx_dir) {
    plat::Pixmap pm(20, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool edge = x == 0 || y == 0 || x == 19 || y == 29;
            const Rgb c = edge ? Rgb{90, 70, 30} : Mix({230, 200, 120}, {150, 115, 50}, y / 29.0);
            pm.WritePixel(x, y, Argb(c));
        }
    SavePicture(pm, gfx_dir + "slider_knob.png");
}

Samples Click(double freq) {
    Samples s = Silence(0.04);
    AddTone(s, 0, 0.04, freq, 0.6, {0.001, 60});
    Normalise(s, 0.5);
    return s;
}

}  // namespace

void MakeTradeAssets(const std::string& gfx_dir, const std::string& sound_dir) {
    MakeSliderKnob(gfx_dir);
    WriteWholeFile(sound_dir + "click2.wav", EncodeWav(Click(1800.0)));
}

}  // namespace sample
