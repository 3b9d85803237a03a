// The particle step and the projectile flight, on one cell or through whole frames.
#include <gtest/gtest.h>

#include "core/program_state.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/projectiles.h"
#include "render/tile_effects.h"
#include "support/world_state.h"
#include "support/world_view.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

// Every FX_Bitmap entry gets an opaque 8 by 8 picture, and MiniNumbers gets ten 5 by 7 frames.
// Digit frames are then looked up by the digit itself.
class TileEffects : public WorldView {
protected:
    void SetUp() override {
        WorldView::SetUp();
        for (auto& image : FX_Bitmap) image = Opaque_Strip(8, 8, 1);
        MiniNumbers = Opaque_Strip(5, 7, 10);
        Load_Mouse_Map();
    }
    // A particle on tile T, listed and marked.
    static std::shared_ptr<Tfx> Particle() {
        // Draw_Tile_Effects only visits the particles of a cell whose TFLAG_PARTICLES bit is set,
        // so the helper sets the bit as well as listing the particle.
        auto p = Tfx::NewFX();
        p->Tile = T;
        FX_List.AddLast(p);
        SetBit(Map_Tile[T].Flag, TFLAG_PARTICLES);
        return p;
    }
    // The image calls of one step of tile T at (X, Y).
    static std::vector<plat::DrawCall> Step() {
        // An empty result means the step drew nothing for the cell on that visit.
        plat::StartDrawRecording();
        Draw_Tile_Effects(T, X, Y);
        return plat::StopDrawRecording();
    }
    // T, X and Y are one cell and one screen place, used by every test of this fixture.
    static constexpr int32_t T = 5050, X = 100, Y = 200;
};

// A channel sum of 765 is 255 in each of the three channels.
TEST_F(TileEffects, NewParticleIsOpaqueWhiteAtScaleOne) {
    const auto p = Tfx::NewFX();
    EXPECT_EQ(p->alpha, 1.0f);
    EXPECT_EQ(p->Scale, 1.0f);
    EXPECT_EQ(p->cR + p->cG + p->cB, 765);
    EXPECT_EQ(p->Age + p->Birth + p->Death + p->Glow + p->Bitmap + p->Sparkle, 0);
    EXPECT_TRUE(p->text.empty());
}

TEST_F(TileEffects, LifetimesCountDrawnVisits) {
    struct Case {
        int32_t birth, death, first_drawn_visit, draws;
    };
    // For the first three cases the number of drawn visits is death minus birth plus 2: 10-0+2 is
    // 12, 10-3+2 is 9, 90-0+2 is 92. Birth delays the first drawn visit to birth plus 1. A death
    // before the birth still gives one drawn visit, the seventh.
    for (const Case c : {Case{0, 10, 1, 12}, Case{3, 10, 4, 9}, Case{0, 90, 1, 92}, Case{6, 2, 7, 1}}) {
        FX_List.Clear();
        const auto p = Particle();
        p->Birth = c.birth;
        p->Death = c.death;
        int32_t draws = 0, first = 0, visit = 0;
        // The loop runs until a step drops the particle from FX_List. The 1000 bound ends a
        // particle that is never removed.
        while (FX_List.Contains(p)) {
            ++visit;
            if (!Step().empty()) {
                ++draws;
                if (first == 0) first = visit;
            }
            ASSERT_LT(visit, 1000);
        }
        EXPECT_EQ(draws, c.draws) << c.birth << "/" << c.death;
        EXPECT_EQ(first, c.first_drawn_visit) << c.birth << "/" << c.death;
        // The cell keeps its mark until a step finds none of its particles.
        EXPECT_NE(CheckBit(Map_Tile[T].Flag, TFLAG_PARTICLES), 0);
        Step();
        EXPECT_EQ(CheckBit(Map_Tile[T].Flag, TFLAG_PARTICLES), 0);
    }
}

// The speed grows by the gravity before the move. The y speed becomes 0.5 and then 1.0, so y reads
// 0.5 and then 1.5. The x is drawn 32 right of the origin, which moves by 1 each step.
TEST_F(TileEffects, MotionAppliesGravityBeforeSpeed) {
    const auto p = Particle();
    p->Xspeed = 1;
    p->Gravity = 0.5f;
    p->Death = 5;
    auto calls = Step();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].x, X + 33.0f);
    EXPECT_EQ(calls[0].y, Y + 0.5f);
    calls = Step();
    EXPECT_EQ(calls[0].x, X + 34.0f);
    EXPECT_EQ(calls[0].y, Y + 1.5f);
}

// The fade-in adds 0.02 a step: 0.01 becomes 0.03 on the first visit, then 0.01 + 0.02 * 49 is
// 0.99 on visit 49. From there it falls 0.01 a step. The particle leaves after 148 visits, far
// ahead of its death of 1000.
TEST_F(TileEffects, FireflyFadesInThenOutAndEndsPastTheMirror) {
    const auto p = Particle();
    p->Bitmap = FX_BITMAP_FIREFLY;
    p->alpha = 0.01f;
    p->Death = 1000;
    std::vector<float> shown;
    while (FX_List.Contains(p) && shown.size() < 1000) shown.push_back(Step().at(0).state.alpha);
    ASSERT_EQ(shown.size(), 148u);
    EXPECT_NEAR(shown[0], 0.03f, 1e-6);
    EXPECT_NEAR(shown[48], 0.99f, 1e-5);
    EXPECT_NEAR(shown[49], 0.98f, 1e-5);
    EXPECT_NEAR(shown[50], 0.97f, 1e-5);
}

TEST_F(TileEffects, TextIsDrawnInWhiteDigits) {
    struct Case {
        const char* text;
        int32_t first, second;
    };
    // Each character is one MiniNumbers frame. The minus sign is shown with frame 0.
    for (const Case c : {Case{"47", 4, 7}, Case{"-3", 0, 3}}) {
        FX_List.Clear();
        Map_Tile[T].Shader = Packed(10, 20, 30);
        const auto p = Particle();
        p->text = c.text;
        p->FX_OriginX = 50;  // plays no part in a text's place
        p->FX_OriginY = -4;
        p->Death = 3;
        const auto calls = Step();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].image, MiniNumbers);
        EXPECT_EQ(calls[0].frame, c.first);
        EXPECT_EQ(calls[1].frame, c.second);
        // The two glyphs are 4 apart, starting 26 right of X. The y is Y plus the particle's
        // origin y of -4.
        EXPECT_EQ(calls[0].x, X + 26.0f);
        EXPECT_EQ(calls[1].x, X + 30.0f);
        EXPECT_EQ(calls[0].y, Y - 4.0f);
        // Text stays white although the cell's shader is (10, 20, 30).
        EXPECT_EQ(calls[1].state.red + calls[1].state.green + calls[1].state.blue, 765);
    }
}

TEST_F(TileEffects, PlainParticlesAreNoBrighterThanTheirCell) {
    struct Case {
        int32_t glow, red;
        int32_t want_r, want_g, want_b, blend;
    };
    // A plain particle takes each channel as the lower of its own value and the cell's (32, 64,
    // 96): a red of 255 gives 32, a red of 10 gives 10. A glowing particle is drawn full white
    // with LIGHTBLEND, whatever its red.
    for (const Case c : {Case{0, 255, 32, 64, 96, plat::ALPHABLEND}, Case{0, 10, 10, 64, 96, plat::ALPHABLEND},
                         Case{1, 10, 255, 255, 255, plat::LIGHTBLEND}}) {
        FX_List.Clear();
        Map_Tile[T].Shader = Packed(32, 64, 96);
        const auto p = Particle();
        p->Glow = c.glow;
        p->cR = c.red;
        p->Death = 3;
        const auto calls = Step();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].state.red, c.want_r);
        EXPECT_EQ(calls[0].state.green, c.want_g);
        EXPECT_EQ(calls[0].state.blue, c.want_b);
        EXPECT_EQ(calls[0].state.blend, c.blend);
        // After the step, the blend and alpha are back at ALPHABLEND and 1.
        EXPECT_EQ(plat::GetBlend(), plat::ALPHABLEND);
        EXPECT_EQ(plat::GetAlpha(), 1.0f);
    }
}

// Over 400 seeded visits, between 150 and 250 are drawn at half scale. The particle's own Scale
// never changes, so only the drawn scale is halved.
TEST_F(TileEffects, SparkleHalvesTheScaleOnAboutHalfTheVisits) {
    SeedRnd(1234);
    const auto p = Particle();
    p->Sparkle = 1;
    p->Scale = 0.8f;
    p->Death = 400;
    int32_t halves = 0;
    for (int i = 0; i < 400; ++i) {
        const auto calls = Step();
        if (calls.at(0).state.scale_x == 0.4f) {
            ++halves;
        } else {
            EXPECT_EQ(calls[0].state.scale_x, 0.8f);
        }
    }
    EXPECT_GT(halves, 150);
    EXPECT_LT(halves, 250);
    EXPECT_EQ(p->Scale, 0.8f);
}

TEST_F(TileEffects, MarksAndOddParticles) {
    // Particles of other cells are left alone; the cell's mark goes.
    auto other = Tfx::NewFX();
    other->Tile = T + 1;
    FX_List.AddLast(other);
    SetBit(Map_Tile[T].Flag, TFLAG_PARTICLES);
    EXPECT_TRUE(Step().empty());
    EXPECT_EQ(CheckBit(Map_Tile[T].Flag, TFLAG_PARTICLES), 0);
    EXPECT_EQ(other->Age, 0);
    // Without the mark nothing happens to the cell's particles.
    const auto p = Particle();
    ClearBit(Map_Tile[T].Flag, TFLAG_PARTICLES);
    EXPECT_TRUE(Step().empty());
    EXPECT_EQ(p->Age, 0);
    // A picture index outside the table moves and ages but draws nothing.
    SetBit(Map_Tile[T].Flag, TFLAG_PARTICLES);
    // Bitmap 31 is past the FX_Bitmap table. The particle still ages by 1 and its origin moves by
    // its speed of 2.
    p->Bitmap = 31;
    p->Xspeed = 2;
    EXPECT_TRUE(Step().empty());
    EXPECT_EQ(p->Age, 1);
    EXPECT_EQ(p->FX_OriginX, 2.0f);
    // A negative scale is drawn once, then removed; the next particle is still visited.
    p->Bitmap = 1;
    p->Scale_Tick = -5;
    // A second particle on the same cell follows the one being removed. It is still drawn, so
    // removing an entry in the walk does not skip the next one.
    const auto next = Particle();
    EXPECT_EQ(Step().size(), 2u);
    EXPECT_FALSE(FX_List.Contains(p));
    EXPECT_TRUE(FX_List.Contains(next));
}

// ---- Projectiles ----------------------------------------------------------------------------

class Projectiles : public TileEffects {
protected:
    void SetUp() override {
        TileEffects::SetUp();
        // Map handles (2, 22) place the view so that the shooter's cell 4010 and its targets lie
        // inside it.
        Global_Map_HandleX = 2;
        Global_Map_HandleY = 22;
        shooter = Test_Creature("Shooter", 4010, 10);
        shooter->ActionStage = STAGE_PROJECTILE_FLYING;
    }
    // The last projectile launched, with a drawable picture.
    static std::shared_ptr<TLinePlot> Launched() {
        // The last projectile is given a 4 by 4 picture so that visits record calls. If the list
        // is empty, the null is passed back unchanged.
        auto p = Projectile_List.Last();
        if (p) p->GFXObj = Opaque_Strip(4, 4, 1);
        return p;
    }
    // The picture calls of one visit of tile t.
    static std::vector<plat::DrawCall> Visit(int32_t t) {
        plat::StartDrawRecording();
        Draw_Tile_Projectiles(t);
        return plat::StopDrawRecording();
    }
    std::shared_ptr<TEntity> shooter;
};

// The target is two cells along the row, so DeltaX is 128 and EndX is 352 + 128 = 480. At a speed
// of 12 that takes 11 steps. Only 10 are drawn, since the step that arrives ends the flight before
// drawing. The shooter stays in the flying stage until then.
TEST_F(Projectiles, ArrowAlongARowArrivesOnItsEleventhStep) {
    TLinePlot::Create(4010, 4012, "Arrow", shooter);
    const auto p = Launched();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Angle, 90.0f);
    EXPECT_EQ(p->Steep, 0);
    EXPECT_EQ(p->x, 352);
    EXPECT_EQ(p->y, 304);
    EXPECT_EQ(p->DeltaX, 128);
    EXPECT_EQ(p->DeltaY, 0);
    EXPECT_EQ(p->XStep, 1);
    EXPECT_EQ(p->YStep, -1);
    EXPECT_EQ(p->EndX, 480);
    EXPECT_EQ(p->Speed, 12);
    EXPECT_NE(CheckBit(Map_Tile[4010].Flag, TFLAG_PROJECTILE), 0);
    int32_t steps = 0, draws = 0;
    while (Projectile_List.Contains(p) && steps < 100) {
        ++steps;
        EXPECT_EQ(shooter->ActionStage, STAGE_PROJECTILE_FLYING);
        const auto calls = Visit(p->CurrentTile);
        draws += static_cast<int32_t>(calls.size());
        if (!calls.empty()) {
            // Each draw is 32 above the stored y.
            EXPECT_EQ(calls[0].y, 304.0f - 32.0f);
        }
    }
    EXPECT_EQ(steps, 11);
    EXPECT_EQ(draws, 10);
    EXPECT_EQ(shooter->ActionStage, STAGE_PROJECTILE_ARRIVED);
    for (int32_t t = 4010; t <= 4012; ++t) EXPECT_EQ(CheckBit(Map_Tile[t].Flag, TFLAG_PROJECTILE), 0) << t;
}

TEST_F(Projectiles, SteepFlightSwapsTheAxes) {
    // The target is four rows down, so the flight is steep. The stored pair is swapped: x holds
    // 320 and y holds 384, and the drawn x is the stored y of 384.
    TLinePlot::Create(4110, 4510, "Stone", nullptr);
    const auto p = Launched();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Angle, 180.0f);
    EXPECT_EQ(p->Steep, 1);
    EXPECT_EQ(p->x, 320);
    EXPECT_EQ(p->y, 384);
    EXPECT_EQ(p->EndX, 384);
    EXPECT_EQ(p->DeltaX, 64);
    EXPECT_EQ(p->DeltaY, 0);
    const auto calls = Visit(4110);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].x, 384.0f);
    EXPECT_EQ(calls[0].y, 328.0f - 32.0f);
}

TEST_F(Projectiles, RefusedLaunchesAnswerAtOnce) {
    // Target points: view column 11 is x 736, 12 is 768; view row -2 is y -16, -4 is -48;
    // view row 47 is y 768, 48 is 784.
    struct Case {
        int32_t view_c, view_r;
        bool launched;
    };
    for (const Case c : {Case{11, 0, true}, Case{12, 0, false}, Case{4, -2, true}, Case{4, -4, false},
                         Case{4, 47, true}, Case{4, 48, false}}) {
        Projectile_List.Clear();
        shooter->ActionStage = STAGE_PROJECTILE_FLYING;
        // A target is made from the view cell as handle plus 3 plus the column, and handle plus
        // the row, on a map 100 cells wide. Per the comment above, column 11 and rows -2 and 47
        // are accepted; column 12 and rows -4 and 48 are refused.
        const int32_t to = (Global_Map_HandleX + 3 + c.view_c) + (Global_Map_HandleY + c.view_r) * 100;
        TLinePlot::Create(4010, to, "Arrow", shooter);
        EXPECT_EQ(Projectile_List.Count(), c.launched ? 1 : 0) << c.view_c << "," << c.view_r;
        // A refused launch sets the shooter to the arrived stage at once, so it does not wait on a
        // flight.
        EXPECT_EQ(shooter->ActionStage, c.launched ? STAGE_PROJECTILE_FLYING : STAGE_PROJECTILE_ARRIVED);
    }
    Projectile_List.Clear();
    // A target equal to the start, a target index of 20000 and a start of -1 each add no
    // projectile.
    TLinePlot::Create(4010, 4010, "Arrow", shooter);
    TLinePlot::Create(4010, 20000, "Arrow", shooter);
    TLinePlot::Create(-1, 4012, "Arrow", shooter);
    EXPECT_TRUE(Projectile_List.IsEmpty());
}

TEST_F(Projectiles, ShootersProjectileTypeChoosesTheKind) {
    // A type of 14 turns the named Arrow into a Fireball with glow 6. Frost stays Frost under a
    // type of 0 or 18. A name of "14" is not read as a type and gets the plain speed of 12, like
    // an empty name.
    EXPECT_STREQ(Projectile_Kind("Arrow", 14).name, "Fireball");
    EXPECT_EQ(Projectile_Kind("Arrow", 14).glow, 6);
    EXPECT_STREQ(Projectile_Kind("Arrow", 14).sound, "proj_fireball");
    EXPECT_STREQ(Projectile_Kind("Frost", 0).name, "Frost");
    EXPECT_STREQ(Projectile_Kind("Frost", 18).name, "Frost");
    EXPECT_EQ(Projectile_Kind("14", 0).speed, 12);
    EXPECT_EQ(Projectile_Kind("", 0).speed, 12);
    EXPECT_EQ(Projectile_Kind("", 0).glow, 0);
    EXPECT_EQ(Projectile_Kind("Slow Arrow", 0).speed, 6);
    EXPECT_EQ(Projectile_Kind("Electric", 0).rotation, 30);
    shooter->NPC_ProjectileType = 14;
    // With an empty name, the shooter's NPC_ProjectileType of 14 picks the kind. The launched bolt
    // gets glow 6 and speed 8.
    TLinePlot::Create(4010, 4012, "", shooter);
    const auto p = Launched();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Glow, 6);
    EXPECT_EQ(p->Speed, 8);
}

TEST_F(Projectiles, GlowingBoltKeepsTheLightItsCellHadOfItsOwn) {
    SetBit(Map_Tile[4010].Light, 2);  // the start cell has a blue light of its own
    TLinePlot::Create(4010, 4014, "Frost", shooter);
    const auto p = Launched();
    ASSERT_TRUE(p);
    int32_t lit_on_the_way = 0;
    while (Projectile_List.Contains(p)) {
        const int32_t before = p->CurrentTile;
        const auto calls = Visit(p->CurrentTile);
        // Only visits after which the bolt is still flying are checked: its current cell holds
        // light bit 2, and the cell it just left has lost the bit unless that cell is 4010.
        if (Projectile_List.Contains(p)) {
            EXPECT_EQ(calls.at(0).state.blend, plat::LIGHTBLEND);
            EXPECT_NE(CheckBit(Map_Tile[p->CurrentTile].Light, 2), 0);
            if (p->CurrentTile != before && before != 4010) {
                EXPECT_EQ(CheckBit(Map_Tile[before].Light, 2), 0);
            }
            if (p->CurrentTile != 4010) ++lit_on_the_way;
        }
    }
    EXPECT_GT(lit_on_the_way, 0);
    // The start cell keeps the light it had of its own. Cells 4011 to 4014, lit only in passing,
    // end with the bit clear.
    EXPECT_NE(CheckBit(Map_Tile[4010].Light, 2), 0);
    for (int32_t t = 4011; t <= 4014; ++t) EXPECT_EQ(CheckBit(Map_Tile[t].Light, 2), 0) << t;
}

TEST_F(Projectiles, PlainProjectileTakesItsOwnCellsShade) {
    TLinePlot::Create(4010, 4014, "Stone", nullptr);
    const auto p = Launched();
    // The shader is set after launch, and the colour set just before the visit is overwritten by
    // the cell's shade.
    Map_Tile[4010].Shader = Packed(255, 128, 64);
    plat::SetColor(1, 2, 3);
    const auto calls = Visit(4010);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].state.red, 255);
    EXPECT_EQ(calls[0].state.green, 128);
    EXPECT_EQ(calls[0].state.blue, 64);
    EXPECT_EQ(calls[0].state.blend, plat::ALPHABLEND);
    // A mark without projectiles does nothing.
    Projectile_List.Clear();
    SetBit(Map_Tile[4020].Flag, TFLAG_PROJECTILE);
    EXPECT_TRUE(Visit(4020).empty());
    // The mark is left set when the visit finds no projectile.
    EXPECT_NE(CheckBit(Map_Tile[4020].Flag, TFLAG_PROJECTILE), 0);
}

TEST_F(Projectiles, EveryFlightEndsInWholeFrames) {
    // Both stalls: a flight whose cells lie outside the drawn window, and two projectiles sharing
    // a cell where the later one arrives first.
    Global_Map_HandleX = 42;
    Global_Map_HandleY = 32;
    auto far = Test_Creature("Far", 3260, 10);
    far->ActionStage = STAGE_PROJECTILE_FLYING;
    // With RendYmin at 10, the far shooter's cells are skipped by the drawn window. The slow and
    // quick shooters share cell 6050, and the quicker, later launch arrives first. Sixty frames
    // must still end all three flights.
    Sys.RendYmin = 10;  // rows 42 to 34 + 9 are not drawn
    TLinePlot::Create(3260, 3262, "Arrow", far);
    auto slow = Test_Creature("Slow", 6050, 10);
    slow->ActionStage = STAGE_PROJECTILE_FLYING;
    TLinePlot::Create(6050, 6054, "Slow Arrow", slow);
    auto quick = Test_Creature("Quick", 6050, 10);
    quick->ActionStage = STAGE_PROJECTILE_FLYING;
    TLinePlot::Create(6050, 6051, "Arrow", quick);
    for (int i = 0; i < 60 && !Projectile_List.IsEmpty(); ++i) Frame();
    EXPECT_TRUE(Projectile_List.IsEmpty());
    EXPECT_EQ(far->ActionStage, STAGE_PROJECTILE_ARRIVED);
    EXPECT_EQ(slow->ActionStage, STAGE_PROJECTILE_ARRIVED);
    EXPECT_EQ(quick->ActionStage, STAGE_PROJECTILE_ARRIVED);
}

TEST_F(Projectiles, GlowingBoltLightsItsCellsAtNightFromTheNextFrame) {
    // A dark map colour of (10, 10, 10) makes the bolt's light show in the cell's shader red.
    Sys.Map_Coloration = Packed(10, 10, 10);
    TLinePlot::Create(4010, 4014, "Fireball", nullptr);
    const auto p = Launched();
    Frame();
    const int32_t lit = p->CurrentTile;
    EXPECT_NE(CheckBit(Map_Tile[lit].Light, 6), 0);
    const int32_t dark = ARGB_Red(Map_Tile[lit].Shader);
    // With speed 0 the bolt stays on the cell that was lit on the first frame, so the second
    // frame's shader can be compared.
    p->Speed = 0;  // hold it there for a frame
    Frame();
    EXPECT_GT(ARGB_Red(Map_Tile[lit].Shader), dark + 100);
}

TEST_F(Projectiles, TwoFlightsOnTwoDrawnCellsEachMoveTwicePerFrame) {
    TLinePlot::Create(4010, 4014, "Stone", nullptr);
    const auto a = Launched();
    TLinePlot::Create(4410, 4414, "Stone", nullptr);
    const auto b = Launched();
    // Each bolt is drawn twice in one frame. Its x ends 16 past its start of 352 after the two
    // moves.
    const auto calls = Frame();
    EXPECT_EQ(Draws_Of(calls, a->GFXObj).size(), 2u);
    EXPECT_EQ(Draws_Of(calls, b->GFXObj).size(), 2u);
    EXPECT_EQ(a->x, 352 + 16);
    EXPECT_EQ(b->x, 352 + 16);
}

TEST_F(Projectiles, MissingPictureFliesUndrawn) {
    TSampleWorldPaths paths;
    // No picture file can be found, yet both launches go ahead without a picture and still finish
    // within 30 frames.
    GFXpath = "/no/such/folder/";
    TLinePlot::Create(4010, 4012, "Arrow", shooter);
    TLinePlot::Create(4010, 4012, "No Such Kind", shooter);
    ASSERT_EQ(Projectile_List.Count(), 2);
    EXPECT_EQ(Projectile_List.Last()->GFXObj, nullptr);
    for (int i = 0; i < 30 && !Projectile_List.IsEmpty(); ++i) Frame();
    EXPECT_TRUE(Projectile_List.IsEmpty());
    EXPECT_EQ(shooter->ActionStage, STAGE_PROJECTILE_ARRIVED);
}

// A kind's picture is read at its first launch and shared by every later one, its handle at its
// centre; a picture that did not load is tried again at the next launch.
TEST_F(Projectiles, LaunchesShareTheirKindsPicture) {
    TSampleWorldPaths paths;
    GFXpath = "/no/such/folder/";
    TLinePlot::Create(4010, 4012, "Fireball", shooter);
    // The failed Fireball load is not kept, so the Fireball launch after the path is restored gets
    // a picture.
    EXPECT_EQ(Projectile_List.Last()->GFXObj, nullptr);
    GFXpath = QUENDRITH_FILES_DIR "/gfx/";
    TLinePlot::Create(4010, 4012, "Arrow", shooter);
    const auto arrow = Projectile_List.Last()->GFXObj;
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->HandleX(), float(arrow->Width()) / 2);
    TLinePlot::Create(4010, 4013, "Arrow", shooter);
    EXPECT_EQ(Projectile_List.Last()->GFXObj, arrow);
    TLinePlot::Create(4010, 4012, "Fireball", shooter);
    const auto fireball = Projectile_List.Last()->GFXObj;
    EXPECT_NE(fireball, nullptr);
    EXPECT_NE(fireball, arrow);
    // Forgetting the pictures makes the next Arrow launch load a new picture object.
    Forget_Projectile_Pictures();
    TLinePlot::Create(4010, 4012, "Arrow", shooter);
    EXPECT_NE(Projectile_List.Last()->GFXObj, arrow);
}

}  // namespace

namespace {

TEST(ProjectileKinds, EveryKindsPictureIsInTheSampleWorld) {
    // Kinds 0 to 17 all take the type over the "Slow Arrow" name, and each picture must load from
    // the sample world's gfx folder.
    for (int32_t n = 0; n <= 17; ++n) {
        const TProjectileKind& k = Projectile_Kind("Slow Arrow", n);
        EXPECT_NE(plat::LoadImage(std::string(QUENDRITH_FILES_DIR "/gfx/") + k.image), nullptr) << k.image;
    }
}

TEST_F(TileEffects, NamedEffectIsDrawnFromTheFramesAfterItsCall) {
    // The player is put on cell T, at (50, 50) on a map 100 wide, before the effect is added.
    Player->X = T % 100;
    Player->Y = T / 100;
    Add_Effect("Chest Open", T, 6);
    int32_t birth_max = 0;
    // The waiting frames are set by the latest Birth among the effect's particles.
    for (const auto& p : FX_List) birth_max = std::max(birth_max, p->Birth);
    // A spark shows from the frame after its Birth-th; by then all six do, glowing.
    for (int32_t frame = 0; frame < birth_max; ++frame) Frame();
    // Six sparks of FX_Bitmap[20] are drawn, all with LIGHTBLEND.
    const auto sparks = Draws_Of(Frame(), FX_Bitmap[20]);
    ASSERT_EQ(sparks.size(), 6u);
    for (const auto& c : sparks) EXPECT_EQ(c.state.blend, plat::LIGHTBLEND);
    // They shrink away long before their deaths (101 to 106), and the cell's mark goes with them.
    for (int32_t frame = 0; frame < 60; ++frame) Frame();
    EXPECT_EQ(FX_List.Count(), 0);
    // The list empties first. One more frame is needed to find the cell with no particles and
    // clear its mark.
    Frame();
    EXPECT_EQ(CheckBit(Map_Tile[T].Flag, TFLAG_PARTICLES), 0);
}

}  // namespace
