// Magick in the sample game, played in the test's own process through the main loop: the spell
// book opened and "Spark" readied by clicks on it, then cast at a wolf (its bolt shot in flight);
// "Fireball" cast into a pack of three wolves; the alchemy mixer before and after a MIX of a
// healing elixir. The shots stay in the test's folder, copied for a reviewer when
// QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/generation.h"
#include "game/main_loop.h"
#include "game/player_actions.h"
#include "items/forging.h"
#include "magic/mixer.h"
#include "magic/spell_book.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/spell.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/sample_creatures.h"
#include "support/sample_game.h"
#include "ui/pointer.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"

namespace fs = std::filesystem;

namespace {

// The hero stands in the open south of the start yard; the wolves come at least this far off, out
// of a fireball's reach of him.
constexpr int32_t kHeroX = 60, kHeroY = 136;
constexpr double kClear = 150.0, kFar = 300.0;

class MagicRun : public SampleGame {
protected:
    MagicRun() : SampleGame("magic_run") {}
    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        TSpell::Initialize();
        SeedRnd(20261215);
        Player->Current_MP = Player->MAX_MP = 30;
        Hero_In_The_Open();
    }

    // The hero ported to the first free cell from (kHeroX, kHeroY) on along its row.
    void Hero_In_The_Open() {
        for (int32_t x = kHeroX; x < kHeroX + 20; ++x) {
            if (!Free_Cell(Cell(x, kHeroY))) continue;
            Parse_Script("port_to " + std::to_string(Cell(x, kHeroY)), 0, 0, 1);
            return;
        }
        FAIL() << "no open cell for the hero";
    }

    // A free cell in the hero's sight, kClear to kFar away, with free cells east and west of it.
    static int32_t Pack_Centre() {
        for (int32_t dy = -16; dy <= 16; ++dy)
            for (int32_t dx = -4; dx <= 4; ++dx) {
                const int32_t t = Player->Tile + dy * MAP_COLUMNS + dx;
                if (!Free_Cell(t) || !Free_Cell(t - 1) || !Free_Cell(t + 1)) continue;
                const double d = Distance(Player->Tile, t);
                if (d < kClear || d > kFar) continue;
                if (LineOfSight(Player->Tile, t, 0) == 0 && LineOfSight(Player->Tile, t - 1, 0) == 0 &&
                    LineOfSight(Player->Tile, t + 1, 0) == 0)
                    return t;
            }
        return -1;
    }
    static std::shared_ptr<TEntity> Wolf_At(int32_t t) {
        auto wolf = Generate_Entity(kWolf, t);
        if (wolf) Entity_List.AddLast(wolf);
        return wolf;
    }

    static void Passes(int n) {
        for (int k = 0; k < n; ++k) Main_Loop_Pass();
    }
    // Passes until the hero's cast is over; `in_flight` runs once while its spell flies.
    static void Cast_Plays_Out(const std::function<void()>& in_flight = nullptr) {
        bool shot = false;
        for (int k = 0; k < 300 && Player->Action == ACTION_CAST; ++k) {
            Main_Loop_Pass();
            if (!shot && in_flight && Player->ActionStage == 9 && !Projectile_List.IsEmpty()) {
                in_flight();
                shot = true;
            }
        }
    }
    // Passes until the log's new lines have slid into view, then the shot.
    void Log_Shot(const std::string& name) {
        Passes(40);
        Shot(name);
    }
    // The hero casts his readied spell at the creature.
    static void Cast_Readied_At(const std::shared_ptr<TEntity>& target) {
        HL_Entity = target;
        HL_Tile = target->Tile;
        Pointer->Focus = FOCUS_WORLD;
        Player_Cast(Player->Readied_Spell[0], Player->Readied_Spell_Level[0], 0);
    }
    static int32_t Lines_Naming(const std::string& name) {
        int32_t n = 0;
        for (const std::string& line : Log_Lines()) n += line.find(name) != std::string::npos;
        return n;
    }
};

TEST_F(MagicRun, SparkReadiedInTheBookAndCastAtAWolf) {
    const int32_t centre = Pack_Centre();
    ASSERT_GE(centre, 0);
    const auto wolf = Wolf_At(centre);
    ASSERT_TRUE(wolf);

    // The book opens on the Elemental page: the hero's three elemental spells, "Spark" first.
    // Then a click on the first row, one on level 1 and one on the ready bar (the script starts
    // before the first frame: its numbers count the frames from here).
    TSpell_Selector::Create();
    ASSERT_TRUE(GUI_Spell);
    const int32_t bx = GUI_Spell->x, by = GUI_Spell->y;
    const auto move = [&](int32_t rx, int32_t ry) {
        return "move " + std::to_string(bx + rx) + " " + std::to_string(by + ry);
    };
    Script({{18, move(60, 106)},
            {20, "buttondown 1"},
            {21, "buttonup 1"},
            {24, move(30, 295)},
            {26, "buttondown 1"},
            {27, "buttonup 1"},
            {30, move(150, 330)},
            {32, "buttondown 1"},
            {33, "buttonup 1"}},
           work_.path());
    Pointer->X = bx + 150;
    Pointer->Y = by + 200;
    Passes(SPELL_BOOK_POPUP_FRAMES + 5);
    Shot("magic_spell_book.png");
    Message_List.Clear();
    Passes(20);
    End_Script();
    EXPECT_EQ(GUI_Spell, nullptr);
    EXPECT_EQ(Player->Readied_Spell[0], "Spark");
    EXPECT_EQ(Player->Readied_Spell_Level[0], 1);
    EXPECT_TRUE(Log_Has_Line("Spark, Level 1 has been readied. Right-click to cast."));

    // Cast at the wolf: the bolt flies, then strikes.
    Message_List.Clear();
    const int32_t mana = Player->Current_MP;
    Cast_Readied_At(wolf);
    ASSERT_EQ(Player->Action, ACTION_CAST);
    Cast_Plays_Out([&] { Shot("magic_spark_flight.png"); });
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_TRUE(Log_Has_Line("Casting Spark, Level 1..."));
    EXPECT_GE(Lines_Naming("Wolf"), 1);
    EXPECT_LT(Player->Current_MP, mana);
    EXPECT_TRUE(fs::exists(work_.path() / "magic_spark_flight.png"));
    Log_Shot("magic_spark_cast.png");
}

TEST_F(MagicRun, FireballIntoAPackOfWolves) {
    const int32_t centre = Pack_Centre();
    ASSERT_GE(centre, 0);
    std::vector<std::shared_ptr<TEntity>> pack;
    for (const int32_t t : {centre - 1, centre, centre + 1}) pack.push_back(Wolf_At(t));
    for (const auto& w : pack) ASSERT_TRUE(w);
    std::vector<int32_t> hp;
    for (const auto& w : pack) hp.push_back(w->Current_HP);
    const int32_t hero_hp = Player->Current_HP;

    Player->Readied_Spell[0] = "Fireball";
    Player->Readied_Spell_Level[0] = 1;
    Message_List.Clear();
    Cast_Readied_At(pack[1]);
    ASSERT_EQ(Player->Action, ACTION_CAST);
    Cast_Plays_Out([&] { Shot("magic_fireball_flight.png"); });
    EXPECT_TRUE(Log_Has_Line("Casting Fireball, Level 1..."));
    for (size_t i = 0; i < pack.size(); ++i)
        EXPECT_TRUE(pack[i]->Current_HP < hp[i] || pack[i]->Action == ACTION_DYING) << i;
    EXPECT_EQ(Player->Current_HP, hero_hp);
    Passes(4);
    Shot("magic_fireball_blast.png");
}

TEST_F(MagicRun, MixerBrewsAHealingElixir) {
    TMixer::Create();
    ASSERT_TRUE(GUI_Mixer);
    GUI_Mixer->Mixer_Slot[MIXER_VESSEL] = Forge_Specific("Empty Flask", 0, 0);
    GUI_Mixer->Mixer_Slot[MIXER_REAGENT_1] = Forge_Specific("Willow Bark", 0, 0);
    GUI_Mixer->Mixer_Slot[MIXER_REAGENT_2] = Forge_Specific("Sulfur", 0, 0);
    for (int32_t s = MIXER_VESSEL; s <= MIXER_REAGENT_2; ++s)
        ASSERT_FALSE(GUI_Mixer->Mixer_Slot[size_t(s)]->Description.empty()) << s;
    Pointer->X = 900;
    Pointer->Y = 700;
    Passes(5);
    Shot("magic_mixer_before.png");

    Message_List.Clear();
    GUI_Mixer->Mix();
    const auto& vessel = GUI_Mixer->Mixer_Slot[MIXER_VESSEL];
    ASSERT_TRUE(vessel);
    EXPECT_EQ(vessel->Description, "Healing Elixir I");
    for (int32_t s : {MIXER_REAGENT_1, MIXER_REAGENT_2}) {
        const auto& slot = GUI_Mixer->Mixer_Slot[size_t(s)];
        EXPECT_TRUE(!slot || slot->Description.empty()) << s;
    }
    Log_Shot("magic_mixer_after.png");
}

}  // namespace
