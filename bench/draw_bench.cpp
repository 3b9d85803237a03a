// The drawing layer's cost on its two headless renderers: whole 1024 x 768 frames of blended
// 64 x 64 cells (Cls, the draws, a one-pixel read that waits for the renderer (see EndFrame),
// Flip(false)), the bare replay of a recorded frame (the floor a game frame of the same calls is
// held against: at most 1.3 times it), and the per-pixel overlap test. bench/README.md says what
// each benchmark draws.
//
// Run (release build; about 10 s):
//     cmake --preset release -B build && cmake --build build --target draw_bench
//     build/bench/draw_bench
//     build/bench/draw_bench --benchmark_filter='software/2000'
//
// Measured 2026-12: release build, 8-core AMD EPYC virtual machine at 2.6 GHz (other builds
// running beside it), SDL 2.26 software renderer, and OpenGL on Mesa 22.3 llvmpipe through the
// offscreen driver; median of 3 repetitions, real time per frame (the OpenGL figures move by
// a third with the machine's load):
//                           software    opengl
//   BM_AlphaCells    500     2.5 ms     3.7 ms
//   BM_AlphaCells   2000     7.2 ms    14.4 ms
//   BM_LightCells    500     2.7 ms     4.1 ms
//   BM_LightCells   2000     7.1 ms    12.5 ms
//   BM_RotatedCells  500    45.1 ms     5.3 ms   (the layer's own smoothing of turned pictures
//   BM_RotatedCells 2000   173   ms    18.8 ms    since 16 December, ~85 us a cell: 500 cells
//                                                  took 67.6 ms through SDL's rotation; pinned to
//                                                  a core of its own, 41.7 and 173 ms)
//   BM_Replay       2000     8.8 ms    14.3 ms   (frame and replay equal within the noise)
//   BM_Collide touching 0.04 us, not touching 0.07 us; BM_CollideRotated touching 1.6 us, not touching 2.2 us
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/pixmap.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kCell = 64;
constexpr int kColumns = 4, kRows = 2;  // the strip: 8 cells, cut left to right, top to bottom
constexpr int kFrames = kColumns * kRows;
constexpr float kAlpha = 0.8f;

// ---- Pictures ---------------------------------------------------------------------------------

float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

uint32_t Argb(float a, float r, float g, float b) {
    auto byte = [](float v) { return uint32_t(std::lround(Clamp01(v) * 255)); };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

// One cell at (left, top) of the strip: even cells a disc shaded as a ball lit from the upper
// left, odd cells a floor diamond shaded from top to bottom; both fade out over their last three
// pixels, so the edges are partly transparent as drawn art is.
void PaintCell(plat::Pixmap& strip, int index, int left, int top) {
    static const float kHues[kFrames][3] = {{0.9f, 0.3f, 0.2f}, {0.4f, 0.7f, 0.3f}, {0.3f, 0.5f, 0.9f},
                                            {0.8f, 0.7f, 0.3f}, {0.7f, 0.3f, 0.8f}, {0.3f, 0.8f, 0.8f},
                                            {0.9f, 0.6f, 0.4f}, {0.6f, 0.6f, 0.6f}};
    const float* hue = kHues[index];
    constexpr float kRadius = 30, kSoft = 3;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const float dx = x + 0.5f - kCell / 2.0f, dy = y + 0.5f - kCell / 2.0f;
            float alpha, light;
            if (index % 2 == 0) {
                const float d = std::sqrt(dx * dx + dy * dy);
                alpha = Clamp01((kRadius - d) / kSoft);
                const float nx = dx / kRadius, ny = dy / kRadius;
                const float nz = std::sqrt(Clamp01(1 - nx * nx - ny * ny));
                light = 0.3f + 0.7f * Clamp01((-nx - ny + nz) / std::sqrt(3.0f));
            } else {
                const float d = std::fabs(dx) + std::fabs(dy) * 2;  // 2:1 like an isometric tile
                alpha = Clamp01((kRadius - d) / kSoft);
                light = 0.55f + 0.45f * Clamp01(0.5f - dy / kCell * 2);
            }
            strip.WritePixel(left + x, top + y, Argb(alpha, hue[0] * light, hue[1] * light, hue[2] * light));
        }
    }
}

std::shared_ptr<plat::Image> MakeStrip() {
    plat::Pixmap strip(kColumns * kCell, kRows * kCell);
    for (int i = 0; i < kFrames; ++i) PaintCell(strip, i, i % kColumns * kCell, i / kColumns * kCell);
    auto image = plat::LoadAnimImage(strip, kCell, kCell, 0, kFrames);
    plat::MidHandleImage(image);
    return image;
}

// Made once, dropped in main before the frame closes.
std::shared_ptr<plat::Image>& Strip() {
    static std::shared_ptr<plat::Image> strip = MakeStrip();
    return strip;
}

// ---- Scenes -----------------------------------------------------------------------------------

// Same numbers every run, on every machine.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : state_(seed) {}
    uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;  // the low bits of an LCG repeat quickly
    }
    float Uniform(float lo, float hi) { return lo + (hi - lo) * float(Next()) / float(1u << 24); }

private:
    uint32_t state_;
};

struct Sprite {
    float x, y;
    int frame;
    int red, green, blue;
    float rotation, scale;
};

// n cells wholly inside the frame (at scale 1), with tints, angles and scales.
const std::vector<Sprite>& Scene(int n) {
    static std::map<int, std::vector<Sprite>> scenes;
    auto& scene = scenes[n];
    if (scene.empty()) {
        static const int kTints[][3] = {{255, 255, 255}, {255, 220, 180}, {190, 220, 255}, {220, 255, 200}};
        Lcg lcg(0x5eed0000u + uint32_t(n));
        for (int i = 0; i < n; ++i) {
            Sprite s;
            s.x = lcg.Uniform(kCell / 2.0f, kWidth - kCell / 2.0f);
            s.y = lcg.Uniform(kCell / 2.0f, kHeight - kCell / 2.0f);
            s.frame = int(lcg.Next() % kFrames);
            const int* tint = kTints[lcg.Next() % 4];
            s.red = tint[0];
            s.green = tint[1];
            s.blue = tint[2];
            s.rotation = lcg.Uniform(0, 360);
            s.scale = lcg.Uniform(0.75f, 1.25f);
            scene.push_back(s);
        }
    }
    return scene;
}

enum class Look { Alpha, Light, Rotated };

// Every draw of one frame, between Cls and Flip.
void DrawScene(const std::vector<Sprite>& scene, Look look) {
    const auto& strip = Strip();
    plat::SetClsColor(20, 24, 32);
    plat::Cls();
    plat::SetBlend(look == Look::Light ? plat::LIGHTBLEND : plat::ALPHABLEND);
    plat::SetAlpha(kAlpha);
    plat::SetRotation(0);
    plat::SetScale(1, 1);
    for (const Sprite& s : scene) {
        plat::SetColor(s.red, s.green, s.blue);
        if (look == Look::Rotated) {
            plat::SetRotation(s.rotation);
            plat::SetScale(s.scale, s.scale);
        }
        plat::DrawImage(strip, s.x, s.y, s.frame);
    }
}

// ---- The frame --------------------------------------------------------------------------------

// Ends a frame: waits until the renderer has drawn it, then presents it. A headless OpenGL frame
// presents to an offscreen surface, which waits for nothing: without reading the frame back,
// llvmpipe's pixel work would go unmeasured (or pile up behind later frames). Reading one pixel
// waits for all of it; on the software renderer it costs next to nothing. The same ending on
// both sides keeps frames and replays comparable.
void EndFrame() {
    benchmark::DoNotOptimize(plat::GrabPixmap(0, 0, 1, 1));
    plat::Flip(false);
}

// Opens (or keeps) a headless frame of the renderer; false, with the benchmark skipped, when this
// machine lacks it. The frame stays open across benchmarks of the same renderer, so its textures
// are made once.
bool UseRenderer(benchmark::State& state, const std::string& renderer) {
    static std::map<std::string, std::string> failed;
    if (auto it = failed.find(renderer); it != failed.end()) {
        state.SkipWithError(it->second.c_str());
        return false;
    }
    if (plat::GraphicsOpen() && plat::GraphicsRenderer() == renderer && plat::GraphicsWidth() == kWidth &&
        plat::GraphicsHeight() == kHeight) {
        return true;
    }
    if (!plat::OpenHeadless(kWidth, kHeight, renderer)) {
        failed[renderer] = "no " + renderer + " renderer here: " + plat::GraphicsError();
        state.SkipWithError(failed[renderer].c_str());
        return false;
    }
    return true;
}

void BM_Frame(benchmark::State& state, const std::string& renderer, Look look) {
    if (!UseRenderer(state, renderer)) return;
    const auto& scene = Scene(int(state.range(0)));
    plat::ResetDrawState();
    DrawScene(scene, look);  // makes the strip's texture outside the timing
    EndFrame();
    for (auto _ : state) {
        DrawScene(scene, look);
        EndFrame();
    }
    plat::ResetDrawState();
}

// The alpha scene's frame recorded once, then replayed with nothing else: the recorded Cls and
// draws, and the same ending as a frame (without a present the renderer would only queue them).
void BM_Replay(benchmark::State& state, const std::string& renderer) {
    if (!UseRenderer(state, renderer)) return;
    plat::ResetDrawState();
    plat::StartDrawRecording();
    DrawScene(Scene(int(state.range(0))), Look::Alpha);
    const std::vector<plat::DrawCall> calls = plat::StopDrawRecording();
    EndFrame();
    plat::ResetDrawState();
    for (auto _ : state) {
        plat::ReplayDraws(calls);
        EndFrame();
    }
    state.counters["calls"] = double(calls.size());
}

// ---- The overlap test -------------------------------------------------------------------------

// Two disc cells whose boxes overlap: touching (centres 41 pixels apart; the test stops at the
// first shared opaque pixel) or not (45 pixels apart on both axes: the corners of the boxes
// overlap, the opaque discs do not, so the whole shared corner is scanned). Rotated: the same
// discs at 30 and 75 degrees, with the same answers.
void BM_Collide(benchmark::State& state, bool touching, bool rotated) {
    const auto& strip = Strip();
    plat::ResetDrawState();
    plat::ImagePlacement a{200, 200, 0, 1, 1, rotated ? 30.0f : 0.0f};
    plat::ImagePlacement b = a;
    b.frame = 2;
    b.rotation = rotated ? 75.0f : 0.0f;
    if (touching) {
        b.x += 40;
        b.y += 8;
    } else {
        b.x += 45;
        b.y += 45;
    }
    if (plat::ImagesCollideEx(strip, a, strip, b) != touching) {
        state.SkipWithError("the overlap test gave the wrong answer for this placement");
        return;
    }
    for (auto _ : state) {
        if (rotated) {
            benchmark::DoNotOptimize(plat::ImagesCollideEx(strip, a, strip, b));
        } else {
            benchmark::DoNotOptimize(plat::ImagesCollide(strip, a.x, a.y, a.frame, strip, b.x, b.y, b.frame));
        }
    }
}

void Register() {
    const char* renderers[] = {"software", "opengl"};
    const struct {
        const char* name;
        Look look;
    } looks[] = {{"BM_AlphaCells", Look::Alpha}, {"BM_LightCells", Look::Light}, {"BM_RotatedCells", Look::Rotated}};
    for (const auto& l : looks) {
        for (const char* r : renderers) {
            const std::string name = std::string(l.name) + "/" + r;
            benchmark::RegisterBenchmark(name.c_str(), BM_Frame, std::string(r), l.look)
                ->Arg(500)
                ->Arg(2000)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();  // llvmpipe draws on threads of its own
        }
    }
    for (const char* r : renderers) {
        const std::string name = std::string("BM_Replay/") + r;
        benchmark::RegisterBenchmark(name.c_str(), BM_Replay, std::string(r))
            ->Arg(2000)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    for (bool rotated : {false, true}) {
        for (bool touching : {true, false}) {
            const std::string name =
                std::string(rotated ? "BM_CollideRotated/" : "BM_Collide/") + (touching ? "touching" : "apart");
            benchmark::RegisterBenchmark(name.c_str(), BM_Collide, touching, rotated)->Unit(benchmark::kMicrosecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The OpenGL frame is a hidden window of SDL's offscreen driver (EGL, no X server), so the
    // figures do not depend on the desktop the program runs in; Mesa keeps no shader cache.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    // 0.3 s of each benchmark (unless asked otherwise) gives steady figures and keeps the whole
    // program well under a minute. Given as a default flag, not per benchmark, so the names
    // stay plain.
    std::string program = "draw_bench", min_time = "--benchmark_min_time=0.3";
    std::vector<char*> args(argv, argv + argc);
    if (args.empty()) args.push_back(program.data());
    bool has_min_time = false;
    for (int i = 1; i < argc; ++i) has_min_time |= std::string(argv[i]).rfind("--benchmark_min_time", 0) == 0;
    if (!has_min_time) args.insert(args.begin() + 1, min_time.data());
    int count = int(args.size());
    args.push_back(nullptr);
    Register();
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Strip().reset();
    plat::CloseGraphics();
    return 0;
}
