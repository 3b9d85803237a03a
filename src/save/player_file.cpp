/*
 * Reads and writes the player file through one template walk, Walk_Player_File. A TSave_Reader
 * fills a TPlayer_File through it and a TSave_Writer emits one through it, so the field order
 * lives in one place. After the walk, a read checks the sex, holds or refuses out-of-range
 * counters through TSave_Ranges, and clears the recipes above 27. A write works on a copy whose
 * format byte is forced to 5. The path-taking versions hand these stream functions to
 * Read_Save_File and Write_Save_File.
 */
#include "save/player_file.h"

#include <utility>

#include "core/checks.h"
#include "core/system.h"
#include "model/item.h"
#include "platform/stream.h"
#include "save/save_io.h"

namespace {

// The one list of the file's fields, in stream order, walked by the reader and by the writer
// alike so that the two agree field for field. `File` is TPlayer_File or its const form.
template <class Io, class File>
bool Walk_Player_File(Io& io, File& f) {
    io.Section("the hero's identity");
    io.Byte(f.ID);
    io.Line(f.Name, "the hero's name");
    io.Byte(f.Sex);
    io.Byte(f.Origin);
    io.Byte(f.Axiom);
    io.Byte(f.Class);
    // Read before the effects, because it decides whether the effects are in the stream at all and
    // how wide each duration is.
    io.Byte(f.Format);
    io.Section("the attributes and skills");
    // Entry 0 of these tables is not in the stream, matching Apply_Player_File, which leaves entry
    // 0 alone.
    for (int32_t i = 1; i < ENTITY_ATTRIBUTE_SLOTS; ++i) io.Byte(f.ATTRIBUTE[i]);
    for (int32_t i = 1; i < ENTITY_NET_SKILL_SLOTS; ++i) io.Byte(f.SKILL[i]);
    io.Byte(f.Available_Attribute_Points);
    io.Byte(f.Available_Skill_Points);
    io.Section("the vital counters");
    // Pointers taken through File follow its constness, so the same list serves both the reader
    // and the const writer.
    for (auto* v : {&f.GROSS_HP, &f.GROSS_MP, &f.Current_HP, &f.Current_MP, &f.Current_XP, &f.Current_Level, &f.Hunger,
                    &f.Thirst})
        io.Int(*v);
    io.Section("the feat cooldowns");
    for (auto* v :
         {&f.SFT_BLOW, &f.SFT_CLEAVE, &f.SFT_DSTRIKE, &f.SFT_FOCUS, &f.SFT_FURY, &f.SFT_RIPOSTE, &f.SFT_VOLLEY})
        io.Int(*v);
    io.Section("the effects");
    // With any other format byte no effect values follow, so the portal anchors come next in the
    // stream.
    if (f.Has_Effects()) {
        for (int32_t i = 1; i < ENTITY_EFFECT_SLOTS; ++i) {
            if (f.Format == PLAYER_FORMAT_BYTE_EFFECTS)
                io.Byte(f.Effect[i]);
            else
                io.Int(f.Effect[i]);
            io.Int(f.Effect_Level[i]);
        }
    }
    io.Section("the portal anchors");
    for (int32_t i = 1; i < ENTITY_PORTAL_SLOTS; ++i) {
        io.Int(f.Portal_Tile[i]);
        io.Line(f.Portal_MapFile[i], "a portal anchor's zone file");
        io.Line(f.Portal_MapName[i], "a portal anchor's zone name");
    }
    io.Section("the known spells");
    // The whole spell table is walked, entry 0 included, unlike the tables above.
    for (auto& v : f.Spell) io.Byte(v);
    io.Section("the readied spells");
    for (int32_t i = 0; i < ENTITY_QUICK_SPELL_SLOTS; ++i) {
        io.Line(f.Readied_Spell[i], "a readied spell");
        io.Byte(f.Readied_Spell_Level[i]);
    }
    io.Section("the known recipes");
    for (int32_t i = 1; i < SYS_RECIPE_SIZE; ++i) io.Int(f.Recipe[i]);
    io.Section("the position and light");
    io.Byte(f.Facing);
    io.Int(f.X);
    io.Int(f.Y);
    io.Byte(f.Light);
    io.Float(f.Light_Falloff);
    io.Int(f.LightR);
    io.Int(f.LightG);
    io.Int(f.LightB);
    io.Byte(f.RoundsPerTurn);
    io.Int(f.FLAG);
    io.Int(f.Portrait);
    io.Section("the gold and torches");
    io.Int(f.Gold);
    io.Int(f.Torches);
    io.Int(f.Torch_Time);
    for (auto& key : f.Keys) io.Line(key, "a key ring entry");
    for (int32_t i = 0; i < INVENTORY_SLOTS; ++i) io.Item(f.Item[i], i);
    // Equipment slot outer, configuration inner.
    for (int32_t s = 0; s < EQUIPMENT_SLOT_COUNT; ++s)
        for (int32_t l = 0; l < EQUIPMENT_LAYOUTS; ++l) io.Line(f.Layout[l][s], "an equipment layout entry");
    io.Line(f.DNA, "the quick-travel log");
    // No field is checked on its own here: every call runs to the end and Ok() gives the single
    // outcome.
    return io.Ok();
}

// The values the rules count with, held to their ranges (see TSave_Ranges).
bool Keep_Player_Ranges(TPlayer_File& f, TSave_Read mode, std::string& error) {
    TSave_Ranges r(mode, error);
    r.Counter(f.GROSS_HP, "the hero's hit points");
    r.Counter(f.GROSS_MP, "the hero's mana points");
    r.Counter(f.Current_HP, "the hero's current hit points");
    r.Counter(f.Current_MP, "the hero's current mana points");
    // Experience may fall as far as the rules take it (they stop it at the int's end).
    r.Keep(f.Current_XP, INT32_MIN, SAVE_COUNTER_LIMIT, "the hero's experience");
    r.Counter(f.Current_Level, "the hero's level");
    r.Counter(f.Hunger, "the hero's food");
    r.Counter(f.Thirst, "the hero's water");
    for (auto* v :
         {&f.SFT_BLOW, &f.SFT_CLEAVE, &f.SFT_DSTRIKE, &f.SFT_FOCUS, &f.SFT_FURY, &f.SFT_RIPOSTE, &f.SFT_VOLLEY})
        r.Counter(*v, "a feat cooldown");
    for (int32_t i = 1; i < ENTITY_EFFECT_SLOTS; ++i) {
        r.Counter(f.Effect[i], "the turns of effect " + std::to_string(i));
        r.Counter(f.Effect_Level[i], "the power of effect " + std::to_string(i));
    }
    r.Keep(f.X, 0, MAP_COLUMNS - 1, "the hero's column");
    r.Keep(f.Y, 0, MAP_ROWS - 1, "the hero's row");
    // The gold keeps the purse's whole range, debt included: GoldTransaction holds it at the int's
    // ends, and every sum over it is taken wider.
    r.Keep(f.Torches, 0, SAVE_COUNTER_LIMIT, "the torches");
    r.Counter(f.Torch_Time, "the burning torch's time");
    return r.Ok();
}

}  // namespace

bool Read_Player_File(plat::Stream& s, TPlayer_File& out, std::string& error, TSave_Read mode) {
    error.clear();
    TSave_Reader reader(s, PLAYER_FILE_LINE_MAX, error);
    // A file cut short fails here, before any value is checked.
    if (!Walk_Player_File(reader, out)) return false;
    if (out.Sex != 1 && out.Sex != 2) {
        error = "the hero's sex is " + std::to_string(out.Sex) + ", neither 1 (male) nor 2 (female)";
        return false;
    }
    if (!Keep_Player_Ranges(out, mode, error)) return false;
    // For example, a stored Recipe[30] of 4 comes back 0, while Recipe[27] keeps its value.
    for (int32_t i = PLAYER_FILE_LAST_KEPT_RECIPE + 1; i < SYS_RECIPE_SIZE; ++i) out.Recipe[i] = 0;
    return true;
}

bool Write_Player_File(plat::Stream& s, const TPlayer_File& file) {
    // The caller's struct keeps its own Format, and std::as_const selects the const instantiation
    // of the walk.
    TPlayer_File stored = file;
    stored.Format = PLAYER_FORMAT_INT_EFFECTS;
    TSave_Writer writer(s);
    return Walk_Player_File(writer, std::as_const(stored));
}

bool Read_Player_File_At(const std::string& path, TPlayer_File& out, std::string& error, TSave_Read mode) {
    // The lambda runs on the stream that Read_Save_File opens; its `why` receives the text
    // Read_Player_File sets.
    return Read_Save_File(
        path, "player file", PLAYER_FILE_MAX,
        [&](plat::Stream& s, std::string& why) { return Read_Player_File(s, out, why, mode); }, error, mode);
}

bool Write_Player_File_At(const std::string& path, const TPlayer_File& file, std::string& error) {
    return Write_Save_File(
        path, "player file", [&](plat::Stream& s) { return Write_Player_File(s, file); }, error);
}
