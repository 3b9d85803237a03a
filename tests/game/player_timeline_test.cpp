// The player's timelines at the head of the animation pass: the fireflies, the standing images,
// the melee swings with their feats, and the bow and wand shots.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "timeline_fixture.h"

namespace {

// ---- Fireflies and standing images -------------------------------------------------------------

// A firefly is born only in a firefly zone, under a clear night sky, one pass in 15, and only on
// the grounds that carry them; the later tests draw nothing.
TEST_F(PlayerTimelineTest, FirefliesNeedTheirZoneTheNightAndTheirGround) {
    struct Case {
        const char* name;
        bool zone_flag;
        int32_t raining;
        int32_t cycle;
        int32_t ground;
        int32_t draws;  // draws of the generator taken; -1: more (the firefly's own)
        bool firefly;
    };
    const Case cases[] = {
        {"night on grass", true, 0, 750, 7, -1, true}, {"dawn's last minute", true, 0, 1389, 80, -1, true},
        {"other ground", true, 0, 900, 50, 3, false},  {"no firefly zone", false, 0, 900, 7, 0, false},
        {"rain", true, 1, 900, 7, 0, false},           {"day", true, 0, 749, 7, 0, false},
        {"morning", true, 0, 1390, 7, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Map_Flags = k.zone_flag ? 1 << ZONE_FLAG_FIREFLIES : 0;
        Weather.IsElementsActive = k.raining;
        Sys.Cycle = k.cycle;
        for (auto& cell : Map_Tile) cell.Base = k.ground;
        FX_List.Clear();
        // A seed whose first draw is the one chance in 15.
        Seed_Where([] { return Rand(1, 15) == 1; });
        const auto spots = Peek({{1, 15}, {1, 12}, {1, 32}});
        const int32_t x = Player->X - 6 + spots[1], y = Player->Y - 16 + spots[2];
        const int32_t start = RndSeed();
        Anim_Fireflies();
        const int32_t end = RndSeed();
        if (k.draws >= 0) {
            SeedRnd(start);
            for (int32_t i = 0; i < k.draws; ++i) Rand(1, 2);
            EXPECT_EQ(RndSeed(), end);  // the draws taken
        }
        EXPECT_EQ(!FX_List.IsEmpty(), k.firefly);
        if (k.firefly) {
            EXPECT_EQ(CheckBit(Map_Tile[size_t(y * 100 + x)].Flag, TFLAG_PARTICLES), 1);
        }
    }
}

// The two standing images alternate by the half second while the player is idle and the button
// is up; a held button or a running action leaves the image alone.
TEST_F(PlayerTimelineTest, StandingImagesFollowTheTenthsOfASecond) {
    TEntity& p = *Player;
    struct Case {
        int32_t action;
        int32_t button;
        int32_t tenths;  // the 10 Hz count, moved to before the pass
        int32_t frame;   // after; 99 untouched
    };
    const Case cases[] = {
        {ACTION_IDLE, 0, 4, 12},  {ACTION_IDLE, 0, 5, 11},  {ACTION_IDLE, 0, 9, 11},  {ACTION_IDLE, 0, 10, 12},
        {ACTION_IDLE, 2, 10, 99}, {ACTION_IDLE, 1, 15, 99}, {ACTION_WALK, 0, 20, 99},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.tenths);
        while (Sys._10hz->Ticks() < k.tenths) plat::Delay(1);
        p.Action = k.action;
        p.Frame = 99;
        Anim_Player_Idle_Frames(k.button);
        EXPECT_EQ(p.Frame, k.frame);
    }
}

// ---- Melee -------------------------------------------------------------------------------------

// The ordinary swing pass by pass: the images by the highest threshold passed, the swing sound at
// 15, at 21 one whole frame of the blow's image shown before the blow, and at 40 the end with the
// round spent. The standing images come back only on the next pass.
TEST_F(PlayerTimelineTest, OrdinarySwingPassByPass) {
    auto wolf = Foe("Wolf", East());
    Hold("Short Sword", SKILL_WEAPON_SWORD);
    TEntity& p = *Player;
    p.Frame = 11;
    Attack(ACTION_MELEE, wolf);
    struct Step {
        int32_t e;
        int32_t frame;
        int32_t stage;
        std::vector<std::string> events;  // in this pass
    };
    const Step steps[] = {
        {0, 11, 1, {}},
        {1, 13, 1, {}},
        {7, 13, 1, {}},
        {9, 14, 1, {}},
        {15, 15, 2, {"sfx combat_miss"}},
        {20, 15, 2, {}},
        {23, 16, 3, {"frame 16"}},
        {30, 17, 3, {}},
        {39, 17, 3, {}},
        {40, 12, 0, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.e);
        g_events.clear();
        Pass(s.e);
        EXPECT_EQ(p.Frame, s.frame);
        EXPECT_EQ(p.ActionStage, s.stage);
        EXPECT_EQ(Events(), s.events);
        EXPECT_EQ(p.ActionLastTurn, ACTION_MELEE);
    }
    EXPECT_EQ(p.Action, ACTION_IDLE);
    EXPECT_EQ(Sys.STAGE, 2);  // the round handed the turn over
    EXPECT_EQ(Lines_With("Hero slashes a Wolf") + Lines_With("Hero chops a Wolf"), 1);
    Pass(41);
    EXPECT_TRUE(p.Frame == 11 || p.Frame == 12);  // the standing images again
}

// A late pass that jumps from before the swing sound past the end makes the sound, the blow (its
// frame already the rest image) and the end, in that order, in that one pass.
TEST_F(PlayerTimelineTest, OneLatePassSwingsStrikesAndEnds) {
    auto wolf = Foe("Wolf", East());
    Hold("Short Sword", SKILL_WEAPON_SWORD);
    TEntity& p = *Player;
    Attack(ACTION_MELEE, wolf);
    Pass(10);
    g_events.clear();
    Pass(44);
    EXPECT_EQ(Events(), (std::vector<std::string>{"sfx combat_miss", "frame 12"}));
    ASSERT_GE(g_events.size(), 2u);
    EXPECT_EQ(g_events[1].log_lines, 0);  // the frame before the blow's lines
    EXPECT_GT(Message_List.Count(), 0);
    EXPECT_EQ(p.Action, ACTION_IDLE);
    EXPECT_EQ(p.ActionStage, 0);
    EXPECT_EQ(Sys.RoundCount, 1);
}

// A swing at a map object strikes the object alone: no attack, no extra frame, feat or not.
TEST_F(PlayerTimelineTest, SwingAtAMapObjectOnlyBashes) {
    for (const int32_t feat : {0, int32_t(FEAT_GREAT_CLEAVE), int32_t(FEAT_FURY_STRIKE)}) {
        SCOPED_TRACE(feat);
        auto wolf = Foe("Wolf", East());
        Hold("Axe", SKILL_WEAPON_CLEAVING);
        TEntity& p = *Player;
        Attack(ACTION_MELEE, wolf);
        p.SkillFeat = feat;
        SetBit(p.FLAG, EFLAG_BASH);
        g_events.clear();
        Message_List.Clear();
        Pass(80);
        EXPECT_EQ(Events(), (std::vector<std::string>{"sfx combat_miss", "bash"}));
        EXPECT_EQ(Message_List.Count(), 0);
        EXPECT_EQ(wolf->Current_HP, wolf->MAX_HP);
        EXPECT_EQ(p.Action, ACTION_IDLE);
        Entity_List.Clear();
        p.Target_Entity.reset();
    }
}

// The Double Strikes: the second blow at 45, a spear's at 52 (a name holding "Spear", case
// counting), with the rapid strokes over the player, no extra frame; both blows land without a
// roll. The end closes the feat: its ready mark goes and its cool-down starts.
TEST_F(PlayerTimelineTest, DoubleStrikesAndTheSpearsLaterThrust) {
    struct Case {
        int32_t feat;
        int32_t before;  // a pass just before the second blow
        int32_t second;  // the pass of the second blow
        int32_t frame_at_second;
    };
    const Case cases[] = {{FEAT_DOUBLE_STRIKE, 44, 45, 16}, {FEAT_SPEAR_DOUBLE_STRIKE, 51, 52, 16}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.feat);
        auto wolf = Foe("Wolf", East());
        Hold(k.feat == FEAT_SPEAR_DOUBLE_STRIKE ? "Hunting Spear" : "Dagger", SKILL_WEAPON_PIERCING);
        TEntity& p = *Player;
        p.SKILL[SKILL_WEAPON_PIERCING] = 20;
        SetBit(p.FLAG, EFLAG_DSTRIKE_READY);
        p.SFT_DSTRIKE = 0;
        Attack(ACTION_MELEE, wolf);
        p.SkillFeat = k.feat;
        Sys.STAGE = 1;
        Sys.RoundCount = 0;
        Pass(21);
        EXPECT_EQ(p.ActionStage, 3);
        EXPECT_EQ(wolf->MAX_HP - wolf->Current_HP > 0, true);  // the first blow, no roll
        const int32_t after_first = wolf->Current_HP;
        Pass(k.before);
        EXPECT_EQ(p.ActionStage, 3);
        EXPECT_EQ(wolf->Current_HP, after_first);
        FX_List.Clear();
        g_events.clear();
        Pass(k.second);
        EXPECT_EQ(p.ActionStage, 11);
        EXPECT_EQ(p.Frame, k.frame_at_second);
        EXPECT_LT(wolf->Current_HP, after_first);
        EXPECT_FALSE(FX_List.IsEmpty());  // the rapid strokes (and the feat's spray)
        for (const auto& e : g_events) EXPECT_NE(e.what.rfind("frame", 0), 0u);
        EXPECT_EQ(p.SkillFeat, k.feat);  // the blows leave the feat armed
        Pass(69);
        EXPECT_EQ(p.Action, ACTION_MELEE);
        Pass(70);
        EXPECT_EQ(p.Action, ACTION_IDLE);
        EXPECT_EQ(p.Frame, 12);
        EXPECT_EQ(p.SkillFeat, 0);
        EXPECT_EQ(CheckBit(p.FLAG, EFLAG_DSTRIKE_READY), 0);
        EXPECT_GT(p.SFT_DSTRIKE, 0);  // the cool-down started
        EXPECT_EQ(Sys.RoundCount, 1);
        Entity_List.Clear();
        p.Target_Entity.reset();
        wolf->Target_Entity.reset();
    }
}

// A Double Strike pass that jumps past 70 still makes both blows before the end.
TEST_F(PlayerTimelineTest, ALateDoubleStrikeStillStrikesTwice) {
    auto wolf = Foe("Wolf", East());
    Hold("Dagger", SKILL_WEAPON_PIERCING);
    TEntity& p = *Player;
    Attack(ACTION_MELEE, wolf);
    p.SkillFeat = FEAT_DOUBLE_STRIKE;
    Pass(200);
    EXPECT_EQ(Lines_With(">>> HIT! <<<"), 2);
    EXPECT_EQ(p.Action, ACTION_IDLE);
    EXPECT_EQ(p.SkillFeat, 0);
}

// The Great Cleave strikes the target's tile and the tiles beside it in the ring around the
// player, every creature there whatever its alignment, in list order; the first blow is the
// feat's (no roll, no announcement), the others are ordinary. A creature elsewhere is spared.
TEST_F(PlayerTimelineTest, GreatCleaveSweepsTheRingBesideTheTarget) {
    TEntity& p = *Player;
    auto far = Foe("Deer", p.AreaTile[7]);         // west: not beside the east
    auto peaceful = Foe("Farmer", p.AreaTile[2]);  // north-east, beside the east
    peaceful->Alignment = ALIGNMENT_NEUTRAL;
    auto target = Foe("Wolf", p.AreaTile[3]);  // east
    auto boar = Foe("Boar", p.AreaTile[4]);    // south-east, beside the east
    Hold("Battle Axe", SKILL_WEAPON_CLEAVING);
    SetBit(p.FLAG, EFLAG_CLEAVE_READY);
    Attack(ACTION_MELEE, target);
    p.SkillFeat = FEAT_GREAT_CLEAVE;
    Pass(21);
    // No extra frame before the sweep.
    for (const auto& e : g_events) EXPECT_NE(e.what.rfind("frame", 0), 0u);
    // The farmer comes first in the list: the feat's blow, sure to land and not announced.
    EXPECT_LT(peaceful->Current_HP, peaceful->MAX_HP);
    EXPECT_EQ(Lines_With("Farmer, ToHit"), 0);
    EXPECT_EQ(Lines_With("Wolf, ToHit"), 1);
    EXPECT_EQ(Lines_With("Boar, ToHit"), 1);
    EXPECT_EQ(far->Current_HP, far->MAX_HP);
    EXPECT_EQ(Lines_With("Deer"), 0);
    EXPECT_EQ(p.SkillFeat, 0);
    EXPECT_EQ(CheckBit(p.FLAG, EFLAG_CLEAVE_READY), 0);
}

// At the top edge of the map a ring place beyond the edge is no tile: a creature on tile 0 is not
// struck through it.
TEST_F(PlayerTimelineTest, GreatCleaveAtTheMapEdgeStrikesNothingBeyondIt) {
    TEntity& p = *Player;
    p.Set_Tile(51);
    p.UpdateZones();
    ASSERT_EQ(p.AreaTile[2], 0);
    auto stray = Foe("Stray", 0);
    auto target = Foe("Wolf", p.AreaTile[3]);
    auto boar = Foe("Boar", p.AreaTile[4]);
    Hold("Battle Axe", SKILL_WEAPON_CLEAVING);
    Attack(ACTION_MELEE, target);
    p.SkillFeat = FEAT_GREAT_CLEAVE;
    Pass(21);
    EXPECT_EQ(stray->Current_HP, stray->MAX_HP);
    EXPECT_EQ(Lines_With("Stray"), 0);
    EXPECT_LT(target->Current_HP, target->MAX_HP);  // the feat's blow
    EXPECT_EQ(Lines_With("Boar, ToHit"), 1);
}

// A Fury Strike on a target already dying is not carried out: the ready mark is spent all the
// same and the feat stays armed for the next blow that lands.
TEST_F(PlayerTimelineTest, FuryStrikeOnADyingTargetKeepsTheFeat) {
    auto wolf = Foe("Wolf", East());
    wolf->Action = ACTION_DYING;
    TEntity& p = *Player;
    SetBit(p.FLAG, EFLAG_FURY_READY);
    Attack(ACTION_MELEE, wolf);
    p.SkillFeat = FEAT_FURY_STRIKE;
    Pass(40);
    EXPECT_EQ(wolf->Current_HP, wolf->MAX_HP);
    EXPECT_EQ(CheckBit(p.FLAG, EFLAG_FURY_READY), 0);
    EXPECT_EQ(p.SkillFeat, FEAT_FURY_STRIKE);
    EXPECT_EQ(p.Action, ACTION_IDLE);
}

// ---- Bow ---------------------------------------------------------------------------------------

// The bow: drawn on the first pass, loosed after 34 ticks at the tile where the creature stands
// then, in flight until the arrow arrives, then the strike, one arrow spent, and the end on the
// first pass more than 12 ticks after the strike.
TEST_F(PlayerTimelineTest, BowShotStagesFromDrawToEnd) {
    TEntity& p = *Player;
    auto wolf = Foe("Wolf", p.Tile + 3);
    Hold("Short Bow", SKILL_WEAPON_BOW);
    auto arrows = std::make_shared<TItem>();
    arrows->Description = "Arrow";
    arrows->Quantity = 5;
    PInv->Item[SLOT_QUIVER] = arrows;
    Attack(ACTION_BOW, wolf);
    p.ActionLastTurn = 0;

    Pass(0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"sfx SFX_Pullbow"}));
    EXPECT_EQ(p.ActionStage, 2);
    EXPECT_EQ(p.ActionLastTurn, ACTION_BOW);
    Pass(10);
    EXPECT_EQ(p.Frame, 25);
    Pass(34);
    EXPECT_EQ(p.ActionStage, 2);
    // The wolf moves before the release: the arrow flies to its new tile.
    wolf->Tile = p.Tile + 4;
    Pass(35);
    EXPECT_EQ(p.Frame, 26);
    EXPECT_EQ(p.ActionStage, STAGE_PROJECTILE_FLYING);
    ASSERT_EQ(Projectile_List.Count(), 1);
    EXPECT_EQ(Projectile_List.First()->OriginEnt, Player);
    EXPECT_EQ(Projectile_List.First()->EndX, Projectile_Ground_X(p.Tile + 4));
    Pass(60);
    EXPECT_EQ(p.ActionStage, STAGE_PROJECTILE_FLYING);  // waits for the arrival
    EXPECT_EQ(arrows->Quantity, 5);

    p.ActionStage = STAGE_PROJECTILE_ARRIVED;  // as the flight reports it
    Pass(61);
    EXPECT_EQ(p.ActionStage, 11);
    EXPECT_EQ(p.ActionTime, Anim_Ticks_Now());
    EXPECT_EQ(arrows->Quantity, 4);
    EXPECT_GT(Message_List.Count(), 0);
    Pass_After_Strike(12);
    EXPECT_EQ(p.Action, ACTION_BOW);
    Pass_After_Strike(13);
    EXPECT_EQ(p.Action, ACTION_IDLE);
    EXPECT_EQ(p.ActionStage, 0);
    EXPECT_EQ(p.Frame, 26);  // until the standing images of the next pass
    EXPECT_EQ(Sys.RoundCount, 1);
    Projectile_List.Clear();
}

// A late first pass draws, looses and launches at once; a shot whose arrow cannot fly (its target
// is the player's own tile) strikes in that same pass. A shot at a map object strikes the object,
// and the arrow is spent all the same.
TEST_F(PlayerTimelineTest, BowShotWithoutAFlightStrikesInTheSamePass) {
    TEntity& p = *Player;
    Hold("Short Bow", SKILL_WEAPON_BOW);
    auto arrows = std::make_shared<TItem>();
    arrows->Description = "Arrow";
    arrows->Quantity = 1;
    PInv->Item[SLOT_QUIVER] = arrows;
    p.Target_Tile = p.Tile;
    SetBit(p.FLAG, EFLAG_BASH);
    p.SetAction(ACTION_BOW);
    Pass(50);
    EXPECT_EQ(Events(), (std::vector<std::string>{"sfx SFX_Pullbow", "sfx sfx_arrow_release", "bash"}));
    EXPECT_TRUE(Projectile_List.IsEmpty());
    EXPECT_EQ(p.ActionStage, 11);
    EXPECT_EQ(CheckBit(p.FLAG, EFLAG_BASH), 0);
    EXPECT_EQ(PInv->Item[SLOT_QUIVER]->Quantity, 0);  // the last arrow, with its notice
    EXPECT_EQ(Lines_With("That was your last equipped Arrow!"), 1);
}

// ---- Wand --------------------------------------------------------------------------------------

// The wand's images come only on their very ticks: with no pass at 17 the image stays 14 until a
// pass falls on 25. The charge sounds after 16, the plasma bolt flies after 25 to the tile aimed
// at when the attack began, even when the creature has moved.
TEST_F(PlayerTimelineTest, WandImagesOnTheirTicksAndThePlasmaBolt) {
    TEntity& p = *Player;
    auto wolf = Foe("Wolf", p.Tile + 3);
    Hold(PLASMA_WAND_NAME, 0, IC_WAND, 3);
    Attack(ACTION_WAND, wolf);
    const int32_t aimed = p.Target_Tile;
    p.ActionLastTurn = ACTION_WALK;
    p.Frame = 11;
    struct Step {
        int32_t e;
        int32_t frame;
        int32_t stage;
    };
    const Step steps[] = {{1, 13, 1},  {10, 14, 1}, {16, 14, 1}, {18, 14, 2},
                          {24, 14, 2}, {25, 16, 2}, {29, 16, 9}, {30, 17, 9}};
    wolf->Tile = p.Tile + 4;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.e);
        Pass(s.e);
        EXPECT_EQ(p.Frame, s.frame);
        EXPECT_EQ(p.ActionStage, s.stage);
    }
    EXPECT_EQ(Events(), (std::vector<std::string>{"sfx plasma_wand", "at proj_firedart " + std::to_string(p.Tile)}));
    ASSERT_EQ(Projectile_List.Count(), 1);
    EXPECT_EQ(Projectile_List.First()->EndX, Projectile_Ground_X(aimed));
    Projectile_List.Clear();

    // The arrival: a plasma blow with no roll, one charge, the sparks and the sound on the tile
    // aimed at, then the pause and the end, which leaves the noise of the earlier action.
    g_events.clear();
    p.ActionStage = STAGE_PROJECTILE_ARRIVED;
    p.SkillFeat = FEAT_INTENSE_FOCUS;
    Pass(40);
    EXPECT_EQ(PInv->Item[SLOT_WEAPON]->CondCurrent, 2);
    EXPECT_LT(wolf->Current_HP, wolf->MAX_HP);
    EXPECT_EQ(Lines_With("Wolf, ToHit"), 0);
    const std::vector<std::string> events = Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "at energy " + std::to_string(aimed));
    EXPECT_EQ(CheckBit(Map_Tile[size_t(aimed)].Flag, TFLAG_PARTICLES), 1);
    EXPECT_EQ(p.ActionStage, 11);
    Pass_After_Strike(12);
    EXPECT_EQ(p.Action, ACTION_WAND);
    Pass_After_Strike(13);
    EXPECT_EQ(p.Action, ACTION_IDLE);
    EXPECT_EQ(p.SkillFeat, 0);
    EXPECT_EQ(p.ActionLastTurn, ACTION_WALK);
    EXPECT_EQ(Sys.RoundCount, 1);
}

// A wand of another name launches nothing: its strike is due at once, in the release pass, with
// damage type 0 (rolled like any weapon) and without the plasma's sparks. A plasma strike on a map
// object bashes it and still shows the sparks; the last charge leaves 0 in the hand.
TEST_F(PlayerTimelineTest, OtherWandsStrikeAtOnceAndObjectsTakeThePlasma) {
    TEntity& p = *Player;
    auto wolf = Foe("Wolf", p.Tile + 3);
    Hold("Wand of Sparks", 0, IC_WAND, 1);
    Attack(ACTION_WAND, wolf);
    Pass(26);
    EXPECT_EQ(p.ActionStage, 11);
    EXPECT_TRUE(Projectile_List.IsEmpty());
    EXPECT_EQ(Lines_With("Hero attacks a Wolf"), 1);
    EXPECT_EQ(PInv->Item[SLOT_WEAPON]->CondCurrent, 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"sfx plasma_wand"}));
    Pass_After_Strike(13);
    EXPECT_EQ(p.Action, ACTION_IDLE);

    g_events.clear();
    Hold(PLASMA_WAND_NAME, 0, IC_WAND, 1);
    const int32_t object = p.Tile + 2;
    p.Target_Tile = object;
    SetBit(p.FLAG, EFLAG_BASH);
    p.SetAction(ACTION_WAND);
    Pass(26);
    p.ActionStage = STAGE_PROJECTILE_ARRIVED;
    Pass(27);
    EXPECT_EQ(PInv->Item[SLOT_WEAPON]->CondCurrent, 0);
    EXPECT_EQ(CheckBit(p.FLAG, EFLAG_BASH), 0);
    const std::vector<std::string> events = Events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "bash");
    EXPECT_EQ(events.back(), "at energy " + std::to_string(object));
    Projectile_List.Clear();
}

}  // namespace
