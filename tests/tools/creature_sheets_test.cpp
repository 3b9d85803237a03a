// Checks the creatures' figure sheets and sounds that the build made in the files folder: the
// sizes and cell layout the game cuts them by, a figure in every cell, and short mono sounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/pixmap.h"
#include "platform/sound_decode.h"
#include "support/sample_files.h"

namespace fs = std::filesystem;

namespace {

// Each sheet has `frames` cells across, each w by h, and eight rows, one per facing; the height
// check below relies on that.
struct Sheet {
    const char* file;
    int frames, w, h;
};

// The bear's cells are 96 by 80 and the wisp has only 15 frames. No entry may exceed 17 frames,
// because the test keeps each row in a 17-slot array.
const Sheet kSheets[] = {
    {"ent_wolf.png", 17, 64, 64},       {"ent_skeleton.png", 17, 64, 64}, {"ent_deer.png", 17, 64, 64},
    {"ent_spider.png", 17, 64, 64},     {"ent_bear.png", 17, 96, 80},     {"ent_wisp.png", 15, 64, 64},
    {"ent_villager.png", 17, 64, 64},   {"ent_merchant.png", 17, 64, 64}, {"ent_bandit.png", 17, 64, 64},
    {"ent_archer.png", 17, 64, 64},     {"ent_healer.png", 17, 64, 64},   {"ent_witch.png", 17, 64, 64},
    {"ent_adept.png", 17, 64, 64},      {"ent_pedlar.png", 17, 64, 64},   {"ent_herbalist.png", 17, 64, 64},
    {"ent_woodcutter.png", 17, 64, 64}, {"ent_goatherd.png", 17, 64, 64}, {"ent_traveller.png", 17, 64, 64},
};

// The opaque pixels of one cell, as a string to compare cells by.
std::string CellPixels(const plat::Pixmap& pm, const Sheet& s, int facing, int frame, int* opaque) {
    std::string out;
    *opaque = 0;
    // The column is the frame and the row is facing minus one. For example, the bear at facing 3,
    // frame 2 starts at x0 = 2*96 = 192 and y0 = 2*80 = 160.
    const int x0 = frame * s.w, y0 = (facing - 1) * s.h;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            const uint32_t p = pm.ReadPixel(x0 + x, y0 + y);
            // A pixel counts as opaque when its top byte (alpha) is at least 128.
            if ((p >> 24) >= 128) ++*opaque;
            // The raw bytes are appended in memory order. They are only compared for equality, so
            // byte order does not matter.
            out.append(reinterpret_cast<const char*>(&p), 4);
        }
    return out;
}

TEST(CreatureSheets, HoldEightStripsOfTheirFramesEachWithAFigureInEveryCell) {
    for (const Sheet& s : kSheets) {
        std::string error;
        auto pm = plat::LoadPixmapPNG((kFiles / "gfx" / s.file).string(), &error);
        ASSERT_NE(pm, nullptr) << s.file << ": " << error;
        EXPECT_EQ(pm->Width(), s.frames * s.w) << s.file;
        EXPECT_EQ(pm->Height(), 8 * s.h) << s.file;
        // A sheet of the wrong size skips its cell checks, so no cell is read past its edges.
        if (pm->Width() != s.frames * s.w || pm->Height() != 8 * s.h) continue;
        for (int facing = 1; facing <= 8; ++facing) {
            int opaque = 0;
            // The array has 17 slots, the largest frame count in kSheets.
            std::string frames[17];
            for (int f = 0; f < s.frames; ++f) {
                frames[f] = CellPixels(*pm, s, facing, f, &opaque);
                // A cell needs more than 40 opaque pixels, which means at least 41.
                EXPECT_GT(opaque, 40) << s.file << " facing " << facing << " frame " << f;
            }
            // The poses are drawn, not copied: standing, a step, the strike, the recoil differ.
            for (int a : {0, 3, 12, 14})
                for (int b : {0, 3, 12, 14}) {
                    // Only a < b is checked, so each of the six pairs is compared once.
                    if (a < b) {
                        EXPECT_NE(frames[a], frames[b]) << s.file << " facing " << facing << ": " << a << " vs " << b;
                    }
                }
            // Only 17-frame sheets have frames 15 and 16, so the 15-frame wisp is skipped.
            if (s.frames == 17) {
                EXPECT_NE(frames[16], frames[15]) << s.file << " facing " << facing;
            }
        }
        // The figure turns: facing east and west differ, and so do north and south.
        int opaque = 0;
        // Facings 3 and 7 are compared, then 1 and 5, each in frame 0. `opaque` only receives the
        // count and is not checked here.
        EXPECT_NE(CellPixels(*pm, s, 3, 0, &opaque), CellPixels(*pm, s, 7, 0, &opaque)) << s.file;
        EXPECT_NE(CellPixels(*pm, s, 1, 0, &opaque), CellPixels(*pm, s, 5, 0, &opaque)) << s.file;
    }
}

TEST(CreatureSounds, EveryKindHasShortMonoSounds) {
    // Only the bear and the skeleton have walk sounds. The kinds listed below have the four cries
    // each, and several sheet kinds (adept, pedlar and others) are not in that list.
    std::vector<std::string> names = {"bear_walk.wav", "skeleton_walk.wav"};
    for (const char* kind : {"wolf", "skeleton", "deer", "spider", "bear", "wisp", "villager", "merchant", "bandit",
                             "archer", "healer", "witch"})
        for (const char* what : {"_idle.wav", "_attack.wav", "_hurt.wav", "_die.wav"})
            names.push_back(kind + std::string(what));
    for (const std::string& name : names) {
        std::ifstream in(kFiles / "sound" / name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        // The whole file is read, byte for byte, into one string.
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        plat::Pcm pcm;
        std::string error;
        ASSERT_TRUE(plat::DecodeWav(bytes, pcm, error)) << name << ": " << error;
        EXPECT_EQ(pcm.channels, 1) << name;
        // The length must lie between 0.2 and 0.8 seconds, both ends included.
        const double seconds = pcm.Seconds();
        EXPECT_GE(seconds, 0.2) << name;
        EXPECT_LE(seconds, 0.8) << name;
    }
}

}  // namespace
