// What the tests of the player's timelines share: a player on open ground with the view at rest
// on it, the sounds, strikes on map objects and frames shown recorded in order, and passes of the
// timelines' head on a virtual clock.
#pragma once

#include <gtest/gtest.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "creatures/projectiles.h"
#include "game/player_hand.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/timers.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/turn_fixture.h"
#include "turn/animation_steps.h"
#include "turn/bash_strike.h"
#include "turn/player_hand.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/weather.h"
#include "world/zone_files.h"

// What the timelines did, in order: sounds ("sfx name", "at name tile"), strikes on map objects
// ("bash") and the extra frames shown ("frame N", the player's image at that moment), each with
// the number of log lines written before it.
struct TEvent {
    std::string what;
    int32_t log_lines;
};
inline std::vector<TEvent> g_events;

inline void Note(const std::string& what) {
    g_events.push_back({what, Message_List.Count()});
}

class PlayerTimelineTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        plat::UseVirtualClock(5000);
        Sys._60hz = std::make_shared<plat::Timer>(60.0);
        Sys._10hz = std::make_shared<plat::Timer>(10.0);
        g_events.clear();
        TSoundRequestPlayers players;
        players.sfx = [](const std::string& name) { return Note("sfx " + name), 0; };
        players.advanced_sfx = [](const std::string& name, int32_t tile) {
            return Note("at " + name + " " + std::to_string(tile)), 0;
        };
        Set_Sound_Request_Players(players);
        Set_Bash_Strike([] {
            Note("bash");
            ClearBit(Player->FLAG, EFLAG_BASH);
            return 0;
        });
        Set_View_Player([](TViewMoment, int32_t) { Note("frame " + std::to_string(Player->Frame)); });
        Set_Effect_Viewer_Source([](TEffectViewer& v) {
            if (!Player) return false;
            v.X = Player->X;
            v.Y = Player->Y;
            return true;
        });
        Set_Player_Hand_Hooks(Player_Hand_Hooks());

        TEntity& p = *Player;
        p.Sex = 1;
        p.UpdateZones();
        Sys.STAGE = 1;
        // The view at rest on the player, so that a shot at a nearby tile flies.
        Global_Map_HandleX = p.X - 8;
        Global_Map_HandleY = p.Y - 18;
    }
    void TearDown() override {
        for (const auto& e : Entity_List)
            if (e) e->Target_Entity.reset();
        if (Player) Player->Target_Entity.reset();
        Set_Sound_Request_Players(TSoundRequestPlayers());
        Set_Bash_Strike(nullptr);
        Set_View_Player(nullptr);
        Set_Effect_Viewer_Source(nullptr);
        Set_Player_Hand_Hooks(TPlayerHandHooks());
        TurnTest::TearDown();
        plat::UseRealClock();
    }

    // A creature of many hit points on tile t, listed in the zone.
    static std::shared_ptr<TEntity> Foe(const std::string& name, int32_t t) {
        auto c = Test_Creature(name, t, 1000);
        Entity_List.AddLast(c);
        return c;
    }
    static void Hold(const std::string& name, int32_t skill, int32_t category = 0, int32_t charges = 0) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        item->Skill_Req = skill;
        item->Item_Category = category;
        item->CondCurrent = charges;
        PInv->Item[SLOT_WEAPON] = item;
    }
    // The player starts attacking `target` with `action`.
    static void Attack(int32_t action, const std::shared_ptr<TEntity>& target) {
        TEntity& p = *Player;
        p.Target_Entity = target;
        p.Target_Tile = target->Tile;
        p.SetAction(action);
    }
    // The head of an animation pass with the elapsed count `e`, on the clock moved to that tick.
    static void Pass(int32_t e) {
        const int32_t tick = Player->Event_Point + e;
        while (Sys._60hz->Ticks() < tick) plat::Delay(1);
        Anim_Player_Idle_Frames(0);  // the left button up
        Anim_Player_Melee(e);
        Anim_Player_Bow(e);
        Anim_Player_Wand(e);
        Anim_Player_Ranged(e);
    }
    // Moves the clock to `ticks` after the strike and runs a pass.
    static void Pass_After_Strike(int32_t ticks) {
        const int32_t tick = Player->ActionTime + ticks;
        while (Sys._60hz->Ticks() < tick) plat::Delay(1);
        Pass(Anim_Ticks_Now() - Player->Event_Point);
    }
    // The events of the timelines themselves, leaving out the sounds of the blows' own rules.
    static bool Timeline_Event(const std::string& what) {
        static const char* const kOwn[] = {
            "frame",           "bash",      "sfx combat_miss", "sfx SFX_Pullbow", "sfx sfx_arrow_release",
            "sfx plasma_wand", "at energy", "at proj_firedart"};
        for (const char* own : kOwn)
            if (what.rfind(own, 0) == 0) return true;
        return false;
    }
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& e : g_events)
            if (Timeline_Event(e.what)) out.push_back(e.what);
        return out;
    }
    // Log lines holding `text`.
    static int32_t Lines_With(const std::string& text) {
        int32_t n = 0;
        for (const auto& line : Message_List)
            if (line->TextLine.find(text) != std::string::npos) ++n;
        return n;
    }
    static int32_t East() { return Player->AreaTile[3]; }
};
