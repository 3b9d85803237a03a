// The script interpreter over arbitrary script text, on a small fixture zone with a player, an
// inventory, a chest, a keg and a lever: every run ends, nothing reads outside the token list or
// the zone, and no command faults. Message boxes and the text-entry window are answered from the
// input; a box's answer may run the text again inside the box, so runs nest (the depth limit ends
// the chain).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/fatal.h"
#include "core/program_state.h"
#include "core/system.h"
#include "game/game_reset.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/audio.h"
#include "script/parse_script.h"
#include "script/text_entry.h"
#include "ui/message_box.h"
#include "world/map_cells.h"
#include "world/map_changes.h"

namespace {

// Nested runs that one input may start through its boxes; the depth limit bounds a chain, this
// bounds the fan-out of several boxes per run.
constexpr int32_t NESTED_RUNS_MAX = 64;

std::string Text;
size_t Answer_At = 0;
int32_t Nested = 0;

void Fixture_Zone() {
    Reset_Game(TResetScope::Program);
    DATpath = "/nonexistent-quendrith-fuzz/";  // no creature table: "drop_ent" is fatal by design
    GFXpath = "/nonexistent-quendrith-fuzz/";  // no picture: "display" never waits for a player
    for (TTile& c : Map_Tile) c.Base = 1;
    Map_Tile[0].Barrier = 1;
    Player = std::make_shared<TEntity>();
    Player->Name = "Fuzz";
    Player->Set_Tile(5050);
    Player->Facing = 3;
    Player->MAX_HP = 40;
    Player->Current_HP = 30;
    Player->Axiom = 3;
    Player->UpdateZones();
    PInv = std::make_shared<TInventory>();
    PInv->Init();
    PInv->Gold = 500;
    PInv->Item[3]->Description = "Iron Helm";
    PInv->Item[3]->Script = "quest 20 1";
    auto chest = std::make_shared<TTInfo>();
    chest->Tile = 5052;
    chest->State = 1;
    chest->Script = "cond_quest 20 1 drop_gold 30";
    Ext_Tile_List.AddLast(chest);
    Alter_Map(MAP_KEG_DROP, 5060, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Text.assign(reinterpret_cast<const char*>(data), size);
    Answer_At = 0;
    Nested = 0;
    Fixture_Zone();
    Set_MSGBox_Answer([](const std::string&, const std::string&, const std::string&) {
        const auto b = Text.empty() ? uint8_t(0) : uint8_t(Text[Answer_At++ % Text.size()]);
        if ((b & 0x80) != 0 && Nested < NESTED_RUNS_MAX) {
            ++Nested;
            Parse_Script(Text, 5052, 3, 1);
        }
        return int32_t(b % 3);
    });
    // The typed answer: the input's bytes from where the boxes' answers stand, a few at a time.
    Set_Text_Entry_Answer([](const std::string&) {
        std::string typed;
        for (size_t n = 0; n < 8 && !Text.empty(); ++n) typed += Text[Answer_At++ % Text.size()];
        return typed;
    });
    try {
        Parse_Script(Text, 5052, 0, 1);
        Parse_Script("", 5052, 3, 0);
    } catch (const TFatalError&) {
        // The creature table is missing on purpose: the game ends such a run with its fatal notice.
    }
    Set_MSGBox_Answer(nullptr);
    Set_Text_Entry_Answer(nullptr);
    // The input takes what it made with it. A run that frees as much as it allocated skips
    // libFuzzer's leak check, a scan of the whole heap that otherwise follows nearly every input
    // and took about nine tenths of the time; a run that really leaks is still checked.
    Reset_Game(TResetScope::Program);
    plat::UpdateAudio();  // as the next frame would: the channels the input let go are dropped
    return 0;
}
