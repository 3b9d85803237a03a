// The swirl of sparks: headings, arrival and leaving with their replacements, the shrinking and
// the pulse, and a second start doubling the swarm.
#include <gtest/gtest.h>

#include "core/random.h"
#include "render/swirl_sparks.h"
#include "support/world_view.h"

namespace {

// Each test starts from WorldView's setup, and the fixture also gives Swirl an opaque 8 by 8 strip
// of one frame, so that TSparkElement::DrawAll has a picture to draw.
class SwirlSparks : public WorldView {
protected:
    void SetUp() override {
        WorldView::SetUp();
        Swirl = Opaque_Strip(8, 8, 1);
    }
    // The spark is made with the given place, size and speed, and 270 as its fifth Create
    // argument. After one such spark the list holds one entry, so Create adds the spark to
    // TSparkElement::SparkList.
    static std::shared_ptr<TSparkElement> Spark(float x, float y, float size, float speed) {
        auto s = TSparkElement::New();
        s->Create(x, y, size, speed, 270);
        return s;
    }
};

// Each heading is measured from (512, 378) to a point 100 away. To the right gives 180, below
// gives 270, and to the left gives 360, not 0.
TEST_F(SwirlSparks, HeadingsPointAtTheCentre) {
    EXPECT_EQ(AngleFromPoints(512, 378, 612, 378), 180.0f);
    EXPECT_EQ(AngleFromPoints(512, 378, 512, 478), 270.0f);
    EXPECT_EQ(AngleFromPoints(512, 378, 412, 378), 360.0f);
}

TEST_F(SwirlSparks, ArrivingAndLeavingSparksAreReplaced) {
    struct Case {
        float x, speed;
        bool replaced;
    };
    // Sparks started near x 512 (at 508 and 520) are swapped for a fresh spark on the first walk.
    // One at x 300 is still the same object afterwards.
    for (const Case c : {Case{508, 6, true}, Case{520, 7, true}, Case{300, 5, false}}) {
        EndBlobs();
        auto s = Spark(c.x, 378, 6.5f, c.speed);
        TSparkElement::DrawAll(0, 0, 0);
        EXPECT_EQ(TSparkElement::SparkList.Count(), 1);
        EXPECT_EQ(TSparkElement::SparkList.Contains(s), !c.replaced) << c.x;
        if (c.replaced) {
            // A replacement starts at size 9, the same as every spark that StartBlobs makes.
            EXPECT_EQ(TSparkElement::SparkList.First()->startsize, 9.0f);
        }
    }
    // Off the right edge: replaced within the same walk, as often as it takes.
    EndBlobs();
    // The x is moved to 1100, past 1024, after Create. The seed fixes the random places chosen for
    // the replacements, so the single survivor is checked against the right edge.
    auto s = Spark(1030, 378, 6.5f, 3.5f);
    s->xpos = 1100;
    SeedRnd(2);
    TSparkElement::DrawAll(0, 0, 0);
    EXPECT_FALSE(TSparkElement::SparkList.Contains(s));
    EXPECT_EQ(TSparkElement::SparkList.Count(), 1);
    EXPECT_LE(TSparkElement::SparkList.First()->xpos, 1024.0f);
}

// A still spark of size 6.5 reaches 6.48 after 36 walks and stays there on the 37th.
TEST_F(SwirlSparks, SparksShrinkToTheirSizeAndPulse) {
    auto s = Spark(100, 100, 6.5f, 0);
    for (int i = 0; i < 36; ++i) TSparkElement::DrawAll(0, 0, 0);
    EXPECT_NEAR(s->startsize, 6.48f, 1e-4);
    TSparkElement::DrawAll(0, 0, 0);
    EXPECT_NEAR(s->startsize, 6.48f, 1e-4);
    // From 270 falling to 180, then rising: 72 steps a full swing.
    s->pulse_angle = 270;
    s->pdir = 0;
    for (int i = 0; i < 18; ++i) TSparkElement::DrawAll(0, 0, 0);
    EXPECT_EQ(s->pulse_angle, 180.0f);
    TSparkElement::DrawAll(0, 0, 0);
    EXPECT_EQ(s->pdir, 1);
    EXPECT_EQ(s->pulse_angle, 185.0f);
}

TEST_F(SwirlSparks, StartingTwiceDoublesTheSwarm) {
    // Nothing is cleared between the two starts, so the counts add up: 1400 in all, 700 from each
    // call.
    StartBlobs();
    StartBlobs();
    EXPECT_EQ(TSparkElement::SparkList.Count(), 1400);
    for (const auto& s : TSparkElement::SparkList) {
        EXPECT_EQ(s->startsize, 9.0f);
        EXPECT_TRUE(s->osize >= 2.0f && s->osize < 6.5f);
    }
    EndBlobs();
    EXPECT_TRUE(TSparkElement::SparkList.IsEmpty());
}

}  // namespace
