// The spell families in the sample game, through the main loop's cast action: the hero lights a
// blue orb, cures his own poison, binds a wolf in weeds, sets a portal in the start zone, travels
// away, saves and loads, and opens the portal home; a keening shade's cry stuns the hero until the
// stun wears off. The shots stay in the test's folder, copied for a reviewer when
// QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/checks.h"
#include "core/config_file.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/creature_turn.h"
#include "creatures/generation.h"
#include "game/load_game.h"
#include "game/main_loop.h"
#include "game/zone_loading.h"
#include "model/entity.h"
#include "model/spell.h"
#include "platform/files.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "save/save_game.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/sample_creatures.h"
#include "support/sample_game.h"
#include "turn/stage.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

constexpr int32_t kShade = 20;  // the keening shade, whose cry stuns
constexpr int32_t kCasterX = 60, kCasterY = 136;

class SpellRun : public SampleGame {
protected:
    SpellRun() : SampleGame("spell_run") {}
    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        TSpell::Initialize();
        SeedRnd(20261216);
        // The derived values, recomputed by the effects, keep this much mana.
        Player->GROSS_MP = 200;
        Player->Current_MP = Player->MAX_MP = 200;
        for (int32_t x = kCasterX; x < kCasterX + 20; ++x) {
            if (!Free_Cell(Cell(x, kCasterY))) continue;
            Parse_Script("port_to " + std::to_string(Cell(x, kCasterY)), 0, 0, 1);
            return;
        }
        FAIL() << "no open cell for the hero";
    }

    static void Passes(int n) {
        for (int k = 0; k < n; ++k) Main_Loop_Pass();
    }
    // The hero casts `name` at `level` (at `target`, when given) and the cast plays out.
    static void Cast(const std::string& name, int32_t level, const std::shared_ptr<TEntity>& target = nullptr) {
        Player->Casting_Spell = TSpell::Fetch_Spell(name, level);
        ASSERT_TRUE(Player->Casting_Spell) << name;
        Player->Casting_Spell->Name = name;
        Player->Target_Entity = target;
        if (target) Player->Casting_Spell->Target_Tile = target->Tile;
        Player->SetAction(ACTION_CAST);
        for (int k = 0; k < 300 && Player->Action == ACTION_CAST; ++k) Main_Loop_Pass();
        EXPECT_NE(Player->Action, ACTION_CAST) << name;
    }
    // A creature of table id `id` on the first free cell a few steps east (or, with `west`,
    // west) of the hero.
    static std::shared_ptr<TEntity> Beside(int32_t id, bool west = false) {
        for (int32_t step = 2; step < 8; ++step) {
            const int32_t dx = west ? -step : step;
            const int32_t t = Player->Tile + dx;
            if (!Free_Cell(t)) continue;
            auto e = Generate_Entity(id, t);
            if (e) Entity_List.AddLast(e);
            return e;
        }
        return nullptr;
    }
    void Log_Shot(const std::string& name) {
        Passes(40);
        Shot(name);
    }
};

TEST_F(SpellRun, OneSpellOfEachFamilyAndAPortalHome) {
    // Enhancement: the blue orb lights the hero's way.
    Cast("Guiding Light", 2);
    EXPECT_GT(Player->Effect[EFFECT_GUIDING_LIGHT], 0);
    EXPECT_EQ(CheckBit(Player->Light, LIGHT_GUIDING_LIGHT), 1);
    EXPECT_TRUE(Log_Has_Line("Casting Guiding Light, Level 2..."));
    Log_Shot("spell_guiding_light.png");

    // Cure: poison, then Detox.
    Player->Effect[EFFECT_POISONED] = 30;
    Player->Effect_Level[EFFECT_POISONED] = 1;
    Message_List.Clear();
    Cast("Detox", 3);
    EXPECT_EQ(Player->Effect[EFFECT_POISONED], 0);
    EXPECT_TRUE(Log_Has_Line("You have removed all toxins from your bloodstream.")) << Log_Text();
    Log_Shot("spell_detox.png");

    // Control: a wolf bound in weeds, free again once its turns are over.
    const auto wolf = Beside(kWolf);
    ASSERT_TRUE(wolf);
    Message_List.Clear();
    Cast("Entangle", 2, wolf);
    EXPECT_EQ(wolf->Action, ACTION_HELD);
    EXPECT_EQ(wolf->Effect[EFFECT_ENTANGLED], 8);
    Log_Shot("spell_entangle.png");
    for (int32_t t = 0; t < 8; ++t) Entity_Turn();
    EXPECT_EQ(wolf->Effect[EFFECT_ENTANGLED], 0);
    EXPECT_NE(wolf->Action, ACTION_HELD);
    Entity_List.Remove(wolf);
    Map_Tile[size_t(wolf->Tile)].Flag &= ~(1 << TFLAG_OCCUPIED);

    // Utility: an anchor here, a journey, a save and a load, then the portal home.
    const int32_t anchor = Player->Tile;
    const std::string home = Map_Filename;
    Message_List.Clear();
    Cast("Portal Set", 1);
    EXPECT_EQ(Player->Portal_MapFile[1], home);
    EXPECT_EQ(Player->Portal_Tile[1], anchor);
    std::string failure;
    Load_Zone("5050", 0, ZONE_TRAVEL, &failure);
    ASSERT_EQ(Map_Filename, "5050") << failure;
    plat::WriteFileWhole(Sys.SavePath + SAVE_FOLDER_MARK, "saved games");
    ASSERT_TRUE(Save_Into_Slot(3, "Portal"));
    Player->Portal_MapFile[1].clear();
    ASSERT_EQ(Load_Slot(3), 1);
    EXPECT_EQ(Player->Portal_MapFile[1], home);
    EXPECT_EQ(Player->Portal_Tile[1], anchor);
    EXPECT_FALSE(Player->Portal_MapName[1].empty());
    Message_List.Clear();
    Cast("Portal Recall", 1);
    EXPECT_EQ(Map_Filename, home);
    EXPECT_EQ(Player->Tile, anchor);
    Log_Shot("spell_portal_home.png");
}

TEST_F(SpellRun, AShadesCryStunsTheHeroUntilItWearsOff) {
    Cast("Guiding Light", 3);  // the night is dark: a light to see the shade by
    // The creatures' turn the cast began runs first: a shade set down before it would wander off
    // into the trees behind it, out of sight.
    for (int k = 0; k < 10 && Sys.STAGE != 1; ++k) Main_Loop_Pass();
    ASSERT_EQ(Sys.STAGE, 1);
    const auto shade = Beside(kShade, true);  // on the open grass, clear of the trees
    ASSERT_TRUE(shade);
    const int32_t placed = shade->Tile;
    shade->Target_Entity = Player;
    shade->Target_Range = 0;
    Message_List.Clear();
    Seed_Where([] { return Rand(1, 100) > Player->NET_MAG_RESIST; });
    Creature_Special_Ability(shade);
    EXPECT_GT(Player->Effect[EFFECT_STUNNED], 0);
    EXPECT_TRUE(Log_Has_Line("You are stunned and cannot perform any actions. Press [SPACE] to pass this round."))
        << Log_Text();
    Log_Shot("spell_shade_stun.png");
    EXPECT_EQ(shade->Tile, placed);  // where the shot shows it, glowing
    while (Player->Effect[EFFECT_STUNNED] > 0) EndOfTurn(1);
    Passes(10);
    Shot("spell_shade_stun_over.png");
}

}  // namespace
