// Pictures and strips read from PNG files: cut row by row as they are decoded, and made ahead on
// worker threads (PrefetchImages). Each must give exactly the image that cutting the decoded
// picture gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A picture of partly transparent pixels, different for every seed.
plat::Pixmap Pattern(int w, int h, uint32_t seed) {
    plat::Pixmap p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.WritePixel(x, y, uint32_t(x * 13 + y * 7 + seed) * 2654435761u);
    return p;
}

// A fully opaque picture with black pixels scattered through it (MASKEDIMAGE makes them clear).
plat::Pixmap OpaqueWithBlack(int w, int h) {
    plat::Pixmap p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.WritePixel(x, y, (x + 2 * y) % 5 == 0 ? 0xFF000000u : 0xFF000000u | uint32_t(x * 977 + y));
    return p;
}

// The picture in at most 244 colours (4 alphas of 61 colours, black kept black), so that it is
// written with a palette.
plat::Pixmap FewColours(const plat::Pixmap& p) {
    static constexpr uint32_t kAlphas[4] = {0, 100, 128, 255};
    plat::Pixmap few(p.Width(), p.Height());
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) {
            const uint32_t argb = p.ReadPixel(x, y);
            const uint32_t alpha = argb >> 24 == 255 ? 255 : kAlphas[(argb >> 24) % 4];
            const uint32_t rgb = (argb & 0xFFFFFFu) % 61 * 0x040302u;
            few.WritePixel(x, y, alpha << 24 | rgb);
        }
    return few;
}

// What a cell's pixel must be: the picture's, black made transparent where the mask applies.
uint32_t Expected(const plat::Pixmap& p, int x, int y, bool mask_black) {
    const uint32_t argb = p.ReadPixel(x, y);
    return mask_black && (argb & 0xFFFFFFu) == 0 ? 0 : argb;
}

bool FullyOpaque(const plat::Pixmap& p) {
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            if (p.ReadPixel(x, y) >> 24 != 255) return false;
    return true;
}

// Every pixel and opacity bit of every cell against the picture it was cut from.
void ExpectCutOf(const plat::Image& image, const plat::Pixmap& p, const plat::ImageRequest& r) {
    const int cw = r.cell_w == 0 ? p.Width() : r.cell_w;
    const int ch = r.cell_w == 0 ? p.Height() : r.cell_h;
    ASSERT_EQ(image.Width(), cw);
    ASSERT_EQ(image.Height(), ch);
    ASSERT_EQ(image.Frames(), r.count);
    ASSERT_EQ(image.Flags(), r.flags);
    const bool mask_black = (r.flags & plat::MASKEDIMAGE) && FullyOpaque(p);
    const int per_row = p.Width() / cw;
    for (int f = 0; f < r.count; ++f) {
        const int sx = (r.first + f) % per_row * cw, sy = (r.first + f) / per_row * ch;
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                const uint32_t want = Expected(p, sx + x, sy + y, mask_black);
                ASSERT_EQ(image.Pixel(f, x, y), want) << "cell " << f << " at " << x << ", " << y;
                ASSERT_EQ(image.Opaque(f, x, y), (want >> 24) >= 128) << "cell " << f;
            }
    }
}

class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        plat::ForgetPathIndex(dir_.string());
        plat::ForgetPrefetchedImages();
        plat::ForgetPrefetchedPNGs();
    }
    void TearDown() override {
        plat::ForgetPrefetchedImages();
        plat::ForgetPrefetchedPNGs();
    }
    std::string Save(const std::string& name, const plat::Pixmap& p, plat::PngColours kind = plat::PngColours::Rgba) {
        const std::string path = (dir_ / name).string();
        EXPECT_TRUE(plat::SavePixmapPNG(p, path, 6, nullptr, kind));
        plat::ForgetPathIndex(path);
        return path;
    }
    static std::shared_ptr<plat::Image> Load(const plat::ImageRequest& r, std::string* error = nullptr) {
        return r.cell_w == 0 ? plat::LoadImage(r.path, r.flags, error)
                             : plat::LoadAnimImage(r.path, r.cell_w, r.cell_h, r.first, r.count, r.flags, error);
    }

    TempFolder dir_{"image_files"};
};

struct CutCase {
    const char* what;
    plat::Pixmap picture;
    plat::ImageRequest cut;  // path filled in by the test
};

std::vector<CutCase> Cases() {
    return {
        {"whole picture with alpha", Pattern(37, 23, 1), {"", 0, 0, 0, 1, plat::DEFAULT_IMAGE_FLAGS}},
        {"opaque picture, black masked", OpaqueWithBlack(40, 30), {"", 0, 0, 0, 1, plat::DEFAULT_IMAGE_FLAGS}},
        {"opaque picture, unmasked", OpaqueWithBlack(40, 30), {"", 8, 10, 0, 15, 0}},
        {"strip from a middle cell, spare edge pixels",
         Pattern(70, 47, 2),
         {"", 9, 11, 5, 23, plat::DEFAULT_IMAGE_FLAGS}},
        // Cells wider than 64 pixels: several mask words per row.
        {"wide cells", Pattern(300, 40, 3), {"", 150, 20, 1, 3, plat::DEFAULT_IMAGE_FLAGS}},
        // Four cells of 1000 fit a page across: the fifth starts a second row, short of three.
        {"short last row of a page", OpaqueWithBlack(5000, 3), {"", 1000, 3, 0, 5, plat::MASKEDIMAGE}},
    };
}

// In RGBA files, and in palette files, whose indexes are expanded straight into the cells (with
// black masked in the palette of an opaque one).
TEST_F(ImageFiles, CutAsDecodedEqualsTheDecodedPicture) {
    int n = 0;
    for (const bool palette : {false, true}) {
        for (CutCase& c : Cases()) {
            SCOPED_TRACE(std::string(c.what) + (palette ? ", palette" : ", RGBA"));
            if (palette) c.picture = FewColours(c.picture);
            c.cut.path = Save("cut" + std::to_string(n++) + ".png", c.picture,
                              palette ? plat::PngColours::PaletteWhenFew : plat::PngColours::Rgba);
            const auto image = Load(c.cut);
            ASSERT_NE(image, nullptr);
            ExpectCutOf(*image, c.picture, c.cut);
            // Through a prefetched decode of the whole picture (as for an interlaced file).
            plat::PrefetchPNGs({c.cut.path});
            const auto from_whole = Load(c.cut);
            ASSERT_NE(from_whole, nullptr);
            EXPECT_EQ(plat::PrefetchedPNGCount(), 0u);
            ExpectCutOf(*from_whole, c.picture, c.cut);
        }
    }
}

TEST_F(ImageFiles, PrefetchedImagesEqualPlainLoadsAndAreTakenOnce) {
    std::vector<CutCase> cases = Cases();
    std::vector<plat::ImageRequest> requests;
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].cut.path = Save("pre" + std::to_string(i) + ".png", cases[i].picture);
        requests.push_back(cases[i].cut);
    }
    requests.push_back(requests[0]);  // a repeated request is made once
    plat::ImageRequest other_cut = requests[3];
    other_cut.count = 2;
    requests.push_back(other_cut);  // the same file cut otherwise is an image of its own
    plat::PrefetchImages(requests);
    EXPECT_EQ(plat::PrefetchedImageCount(), cases.size() + 1);

    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error = "untouched";
        const auto image = Load(c.cut, &error);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(error, "untouched");
        ExpectCutOf(*image, c.picture, c.cut);
    }
    EXPECT_EQ(plat::PrefetchedImageCount(), 1u);
    // Taken means gone: a second load of the same makes a new image.
    EXPECT_NE(Load(cases[0].cut), Load(cases[0].cut));
    // The next prefetch drops what the last one left; so does ForgetPrefetchedImages.
    plat::PrefetchImages({cases[1].cut});
    EXPECT_EQ(plat::PrefetchedImageCount(), 1u);
    plat::ForgetPrefetchedImages();
    EXPECT_EQ(plat::PrefetchedImageCount(), 0u);
}

TEST_F(ImageFiles, DamagedMissingAndUncuttableFilesAreReportedAsWithoutPrefetch) {
    const std::string good = Save("good.png", Pattern(32, 32, 1));
    const std::string bytes = ReadFileBytes(good);
    const std::string cut_short = (dir_ / "cut.png").string();
    WriteFileBytes(cut_short, bytes.substr(0, bytes.size() / 2));
    const std::string text = (dir_ / "text.png").string();
    WriteFileBytes(text, "not a picture\n");
    plat::ForgetPathIndex(dir_.string());
    const std::vector<plat::ImageRequest> bad = {
        {cut_short, 8, 8, 0, 4, plat::DEFAULT_IMAGE_FLAGS},
        {cut_short, 0, 0, 0, 1, plat::DEFAULT_IMAGE_FLAGS},
        {text, 0, 0, 0, 1, plat::DEFAULT_IMAGE_FLAGS},
        {(dir_ / "missing.png").string(), 8, 8, 0, 1, plat::DEFAULT_IMAGE_FLAGS},
        {good, 8, 8, 0, 17, plat::DEFAULT_IMAGE_FLAGS},  // 16 cells only
        {good, 8, 0, 0, 1, plat::DEFAULT_IMAGE_FLAGS},   // no cell height
        {good, 8, 8, -1, 1, plat::DEFAULT_IMAGE_FLAGS},
    };
    std::vector<std::string> expected;
    for (const plat::ImageRequest& r : bad) {
        std::string error;
        EXPECT_EQ(Load(r, &error), nullptr) << r.path;
        EXPECT_NE(error.find(r.path), std::string::npos) << error;
        expected.push_back(error);
    }
    EXPECT_NE(expected[0].find("damaged PNG"), std::string::npos) << expected[0];
    EXPECT_NE(expected[4].find("fewer than 17"), std::string::npos) << expected[4];

    std::vector<plat::ImageRequest> all = bad;
    all.push_back({good, 8, 8, 0, 16, plat::DEFAULT_IMAGE_FLAGS});
    plat::PrefetchImages(all);
    EXPECT_EQ(plat::PrefetchedImageCount(), 1u);  // only the good cut
    for (size_t i = 0; i < bad.size(); ++i) {
        std::string error;
        EXPECT_EQ(Load(bad[i], &error), nullptr) << i;
        EXPECT_EQ(error, expected[i]);
    }
    // A strip of cells 0 pixels wide is refused, even with the whole picture made ahead.
    plat::PrefetchImages({{good, 0, 0, 0, 1, plat::DEFAULT_IMAGE_FLAGS}});
    std::string error;
    EXPECT_EQ(plat::LoadAnimImage(good, 0, 8, 0, 1, plat::DEFAULT_IMAGE_FLAGS, &error), nullptr);
    EXPECT_NE(error.find("not positive"), std::string::npos) << error;
    EXPECT_EQ(plat::PrefetchedImageCount(), 1u);
}

}  // namespace
