#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/pixmap.h"
#include "platform/png_rows.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A picture that differs from every other seed and size, with partly transparent pixels.
plat::Pixmap Seeded_Pattern(int w, int h, uint32_t seed) {
    plat::Pixmap p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.WritePixel(x, y, (uint32_t(x * 13 + y * 7 + seed) * 2654435761u) | 0x10000000u);
    return p;
}

bool SamePixels(const plat::Pixmap& a, const plat::Pixmap& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.HasAlpha() == b.HasAlpha() &&
           std::memcmp(a.Pixels(), b.Pixels(), size_t(a.Width()) * size_t(a.Height()) * 4) == 0;
}

class PixmapPrefetch : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(::testing::TempDir()) / ("pixmap_prefetch_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        plat::ForgetPathIndex(dir_.string());  // made behind the files layer's back
        plat::ForgetPrefetchedPNGs();
    }
    void TearDown() override {
        plat::ForgetPrefetchedPNGs();
        fs::remove_all(dir_);
    }
    std::string Save(const std::string& name, const plat::Pixmap& p) {
        const std::string path = (dir_ / name).string();
        EXPECT_TRUE(plat::SavePixmapPNG(p, path, 6));
        // Written behind the files layer's back: its name index learns of the file now.
        plat::ForgetPathIndex(path);
        return path;
    }
    fs::path dir_;
};

TEST_F(PixmapPrefetch, PrefetchedPicturesEqualPlainLoadsAndAreTakenOnce) {
    // More files than most machines have threads, of different sizes, so workers share the list.
    std::vector<std::string> paths;
    std::vector<std::shared_ptr<plat::Pixmap>> plain;
    for (int i = 0; i < 12; ++i) {
        paths.push_back(
            Save("sheet" + std::to_string(i) + ".png", Seeded_Pattern(40 + 9 * i, 30 + 5 * i, uint32_t(i))));
        plain.push_back(plat::LoadPixmapPNG(paths.back()));
        ASSERT_NE(plain.back(), nullptr);
    }
    paths.push_back(paths[0]);  // a repeated path is decoded once
    plat::PrefetchPNGs(paths);
    EXPECT_EQ(plat::PrefetchedPNGCount(), 12u);

    for (size_t i = 0; i < plain.size(); ++i) {
        std::string error = "untouched";
        auto p = plat::LoadPixmapPNG(paths[i], &error);
        ASSERT_NE(p, nullptr) << i;
        EXPECT_TRUE(SamePixels(*p, *plain[i])) << i;
        EXPECT_EQ(error, "untouched");  // a success leaves the error text alone, as a plain load
    }
    EXPECT_EQ(plat::PrefetchedPNGCount(), 0u);
    // Taken means gone: the next load decodes the file again.
    auto again = plat::LoadPixmapPNG(paths[3]);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(SamePixels(*again, *plain[3]));
}

TEST_F(PixmapPrefetch, PathsMatchAsTheFilesLayerFindsThem) {
    const std::string path = Save("mixed.png", Seeded_Pattern(20, 20, 5));
    plat::PrefetchPNGs({(dir_ / "MIXED.PNG").string()});
    EXPECT_EQ(plat::PrefetchedPNGCount(), 1u);
    auto p = plat::LoadPixmapPNG((dir_ / "Mixed.png").string());
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(SamePixels(*p, Seeded_Pattern(20, 20, 5)));
    EXPECT_EQ(plat::PrefetchedPNGCount(), 0u);
}

TEST_F(PixmapPrefetch, DamagedAndMissingFilesAreReportedAsWithoutPrefetch) {
    const std::string good = Save("good.png", Seeded_Pattern(32, 32, 1));
    const std::string bytes = ReadFileBytes(good);
    const std::string cut = (dir_ / "cut.png").string();
    WriteFileBytes(cut, bytes.substr(0, bytes.size() / 2));
    const std::string text = (dir_ / "text.png").string();
    WriteFileBytes(text, "not a picture\n");
    const std::string missing = (dir_ / "missing.png").string();

    const std::vector<std::string> bad = {cut, text, missing};
    std::vector<std::string> expected;
    for (const std::string& path : bad) {
        std::string error;
        EXPECT_EQ(plat::LoadPixmapPNG(path, &error), nullptr) << path;
        expected.push_back(error);
    }

    plat::PrefetchPNGs({cut, good, text, missing});
    EXPECT_EQ(plat::PrefetchedPNGCount(), 1u);  // only the good one
    for (size_t i = 0; i < bad.size(); ++i) {
        std::string error;
        EXPECT_EQ(plat::LoadPixmapPNG(bad[i], &error), nullptr) << bad[i];
        EXPECT_EQ(error, expected[i]);
    }
    EXPECT_NE(plat::LoadPixmapPNG(good), nullptr);
}

TEST_F(PixmapPrefetch, UntakenPicturesDoNotOutliveTheNextPrefetch) {
    const std::string a = Save("a.png", Seeded_Pattern(16, 16, 1));
    const std::string b = Save("b.png", Seeded_Pattern(16, 16, 2));
    const std::string c = Save("c.png", Seeded_Pattern(16, 16, 3));
    plat::PrefetchPNGs({a, b});
    EXPECT_EQ(plat::PrefetchedPNGCount(), 2u);
    plat::PrefetchPNGs({c});
    EXPECT_EQ(plat::PrefetchedPNGCount(), 1u);

    // a's early decode is gone: a load after the file changed sees the new picture.
    Save("a.png", Seeded_Pattern(24, 8, 9));
    auto p = plat::LoadPixmapPNG(a);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(SamePixels(*p, Seeded_Pattern(24, 8, 9)));

    // An empty prefetch and ForgetPrefetchedPNGs both empty the cache.
    plat::PrefetchPNGs({});
    EXPECT_EQ(plat::PrefetchedPNGCount(), 0u);
    plat::PrefetchPNGs({b, c});
    plat::ForgetPrefetchedPNGs();
    EXPECT_EQ(plat::PrefetchedPNGCount(), 0u);
}

}  // namespace

#if defined(__linux__)
// A process held to one core (taskset, a container's CPU set) runs every task on the calling
// thread: threads there could only take turns with it, and decoding side by side on one core was
// slower than one after the other. No task at all runs nothing.
TEST(RunOnWorkers, HeldToOneCoreRunsEveryTaskOnTheCaller) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    int core = 0;
    while (!CPU_ISSET(core, &before)) ++core;
    CPU_SET(core, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    std::vector<std::thread::id> ran(16);
    plat::RunOnWorkers(ran.size(), [&](size_t i) { ran[i] = std::this_thread::get_id(); });
    size_t calls = 0;
    plat::RunOnWorkers(0, [&](size_t) { ++calls; });
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    for (const std::thread::id& id : ran) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(calls, 0u);
}
#endif
