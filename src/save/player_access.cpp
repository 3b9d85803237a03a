// The player file and the running game: which field of `Player`, `PInv` and `Sys` each stored
// value belongs to, and AccessPlayer, which reads or writes the file for them.
#include <cstdio>

#include "core/fatal.h"
#include "core/program_state.h"
#include "core/system.h"
#include "creatures/derived_values.h"
#include "model/item.h"
#include "platform/image.h"
#include "render/player_figure.h"
#include "save/player_file.h"

TPlayer_File Player_File_Of_Game() {
    TPlayer_File f;
    const TEntity& p = *Player;
    f.ID = p.ID;
    f.Name = p.Name;
    f.Sex = p.Sex;
    f.Origin = p.Origin;
    f.Axiom = p.Axiom;
    f.Class = p.Class;
    f.ATTRIBUTE = p.ATTRIBUTE;
    f.SKILL = p.SKILL;
    f.Available_Attribute_Points = p.Available_Attribute_Points;
    f.Available_Skill_Points = p.Available_Skill_Points;
    f.GROSS_HP = p.GROSS_HP;
    f.GROSS_MP = p.GROSS_MP;
    f.Current_HP = p.Current_HP;
    f.Current_MP = p.Current_MP;
    f.Current_XP = p.Current_XP;
    f.Current_Level = p.Current_Level;
    f.Hunger = p.Hunger;
    f.Thirst = p.Thirst;
    f.SFT_BLOW = p.SFT_BLOW;
    f.SFT_CLEAVE = p.SFT_CLEAVE;
    f.SFT_DSTRIKE = p.SFT_DSTRIKE;
    f.SFT_FOCUS = p.SFT_FOCUS;
    f.SFT_FURY = p.SFT_FURY;
    f.SFT_RIPOSTE = p.SFT_RIPOSTE;
    f.SFT_VOLLEY = p.SFT_VOLLEY;
    f.Effect = p.Effect;
    f.Effect_Level = p.Effect_Level;
    f.Portal_Tile = p.Portal_Tile;
    f.Portal_MapFile = p.Portal_MapFile;
    f.Portal_MapName = p.Portal_MapName;
    f.Spell = Sys.Spell;
    f.Readied_Spell = p.Readied_Spell;
    f.Readied_Spell_Level = p.Readied_Spell_Level;
    f.Recipe = Sys.Recipe;
    f.Facing = p.Facing;
    f.X = p.X;
    f.Y = p.Y;
    f.Light = p.Light;
    f.Light_Falloff = p.Light_Falloff;
    f.LightR = p.LightR;
    f.LightG = p.LightG;
    f.LightB = p.LightB;
    f.RoundsPerTurn = p.RoundsPerTurn;
    f.FLAG = p.FLAG;
    f.Portrait = p.Portrait;
    f.DNA = p.DNA;
    const TInventory& inv = *PInv;
    f.Gold = inv.Gold;
    f.Torches = inv.Torches;
    f.Torch_Time = inv.Torch_Time;
    f.Keys = inv.Keys;
    f.Item = inv.Item;
    f.Layout = inv.Layout;
    return f;
}

int32_t Apply_Player_File(const TPlayer_File& f) {
    TEntity& p = *Player;
    p.ID = f.ID;
    p.Name = f.Name;
    p.Sex = f.Sex;
    p.Origin = f.Origin;
    p.Axiom = f.Axiom;
    p.Class = f.Class;
    p.Alignment = f.Format;  // the game keeps the format byte there until the read ends
    // Entry 0 of each table is not stored: it keeps its value.
    for (int32_t i = 1; i < ENTITY_ATTRIBUTE_SLOTS; ++i) p.ATTRIBUTE[i] = f.ATTRIBUTE[i];
    for (int32_t i = 1; i < ENTITY_NET_SKILL_SLOTS; ++i) p.SKILL[i] = f.SKILL[i];
    p.Available_Attribute_Points = f.Available_Attribute_Points;
    p.Available_Skill_Points = f.Available_Skill_Points;
    p.GROSS_HP = f.GROSS_HP;
    p.GROSS_MP = f.GROSS_MP;
    p.Current_HP = f.Current_HP;
    p.Current_MP = f.Current_MP;
    p.Current_XP = f.Current_XP;
    p.Current_Level = f.Current_Level;
    p.Hunger = f.Hunger;
    p.Thirst = f.Thirst;
    p.SFT_BLOW = f.SFT_BLOW;
    p.SFT_CLEAVE = f.SFT_CLEAVE;
    p.SFT_DSTRIKE = f.SFT_DSTRIKE;
    p.SFT_FOCUS = f.SFT_FOCUS;
    p.SFT_FURY = f.SFT_FURY;
    p.SFT_RIPOSTE = f.SFT_RIPOSTE;
    p.SFT_VOLLEY = f.SFT_VOLLEY;
    if (f.Has_Effects()) {
        for (int32_t i = 1; i < ENTITY_EFFECT_SLOTS; ++i) {
            p.Effect[i] = f.Effect[i];
            p.Effect_Level[i] = f.Effect_Level[i];
        }
    }
    for (int32_t i = 1; i < ENTITY_PORTAL_SLOTS; ++i) {
        p.Portal_Tile[i] = f.Portal_Tile[i];
        p.Portal_MapFile[i] = f.Portal_MapFile[i];
        p.Portal_MapName[i] = f.Portal_MapName[i];
    }
    Sys.Spell = f.Spell;
    p.Readied_Spell = f.Readied_Spell;
    p.Readied_Spell_Level = f.Readied_Spell_Level;
    for (int32_t i = 1; i < SYS_RECIPE_SIZE; ++i) Sys.Recipe[i] = f.Recipe[i];
    p.Facing = f.Facing;
    p.Set_Position(f.X, f.Y);
    p.Light = f.Light;
    p.Light_Falloff = f.Light_Falloff;
    p.LightR = f.LightR;
    p.LightG = f.LightG;
    p.LightB = f.LightB;
    p.RoundsPerTurn = f.RoundsPerTurn;
    p.FLAG = f.FLAG;
    p.Portrait = f.Portrait;
    p.DNA = f.DNA;
    TInventory& inv = *PInv;
    inv.Gold = f.Gold;
    inv.Torches = f.Torches;
    inv.Torch_Time = f.Torch_Time;
    inv.Keys = f.Keys;
    inv.Layout = f.Layout;
    // Each slot gets an item object of its own.
    for (int32_t i = 0; i < INVENTORY_SLOTS; ++i) {
        auto item = std::make_shared<TItem>();
        if (f.Item[i]) item->Clone(*f.Item[i]);
        inv.Item[i] = std::move(item);
    }
    return 0;
}

namespace {

// What both modes end with: fresh derived values, and the two fixed values.
void Settle_Player() {
    Update_Stats(*Player);
    Player->Alignment = ALIGNMENT_NEUTRAL;
    Player->Mobility = 1;
}

}  // namespace

int32_t Load_Player_Sheet() {
    const char* sheet = Player && Player->Sex == 2 ? PLAYER_SHEET_FEMALE : PLAYER_SHEET_MALE;
    const std::string path = GFXpath + sheet;
    std::string why;
    Player_GFX = plat::LoadAnimImage(path, PLAYER_SHEET_CELL, PLAYER_SHEET_CELL, 0, PLAYER_SHEET_CELLS,
                                     plat::DEFAULT_IMAGE_FLAGS, &why);
    // Without its sheet the hero would walk the world unseen.
    if (!Player_GFX) Fatal("Cannot load the hero's sprite sheet " + path, why);
    plat::SetImageHandle(Player_GFX, 0, PLAYER_SHEET_HANDLE_Y);
    // Made ready for the renderer now: the game's first frame is drawn inside the first zone's
    // load, which should not also make the hero's textures.
    plat::PrepareImageTextures(Player_GFX);
    return 0;
}

int32_t AccessPlayer(const std::string& path, int32_t mode, std::string* error) {
    std::string why;
    bool ok;
    if (!Player || !PInv) {
        why = "No hero to read or write the player file " + path + " for";
        ok = false;
    } else if (mode == 1) {
        // Nothing is replaced unless the whole file was read.
        TPlayer_File file;
        ok = Read_Player_File_At(path, file, why);
        if (ok) {
            Apply_Player_File(file);
            Settle_Player();
            Load_Player_Sheet();
        }
    } else {
        Player->Alignment = PLAYER_FORMAT_INT_EFFECTS;
        ok = Write_Player_File_At(path, Player_File_Of_Game(), why);
        Settle_Player();
    }
    if (!ok) {
        std::fprintf(stderr, "%s\n", why.c_str());
        if (error) *error = why;
        return 1;
    }
    return 0;
}
