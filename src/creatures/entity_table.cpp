#include "creatures/entity_table.h"

#include "model/entity.h"
#include "model/master_items.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"

namespace {

// Splits at every comma; returns the number of fields the line holds, those past the row's
// columns included.
size_t Split_Entity_Line(const std::string& line, TEntity_Row& f) {
    for (std::string& s : f) s.clear();
    size_t n = 1;
    for (char c : line) {
        if (c == ',')
            ++n;
        else if (n <= ENTITY_TABLE_COLUMNS)
            f[n] += c;
    }
    return n;
}

// The number columns and the fields they fill, as a refused number names them; the other columns
// are texts, and column 16 is read by nothing.
struct TNumberColumn {
    size_t column;
    const char* field;
};
constexpr TNumberColumn ENTITY_NUMBER_COLUMNS[] = {{3, "Species"},
                                                   {4, "Directions"},
                                                   {5, "FrameCount"},
                                                   {6, "XoFF"},
                                                   {7, "YoFF"},
                                                   {8, "Portrait"},
                                                   {10, "Alignment"},
                                                   {11, "Mobility"},
                                                   {12, "MAX_HP"},
                                                   {13, "NET_AR"},
                                                   {14, "NET_TOHIT"},
                                                   {15, "NET_DAMAGE"},
                                                   {17, "Award_XP"},
                                                   {18, "MoveSpeed"},
                                                   {19, "AnimRate"},
                                                   {20, "TurnRate"},
                                                   {21, "NPC_Vulnerability"},
                                                   {22, "NPC_Resistance"},
                                                   {23, "NPC_Immunity"},
                                                   {24, "NPC_ProjectileType"},
                                                   {25, "AttackMethod"},
                                                   {26, "Attack_Damage_Type"},
                                                   {27, "Ability"},
                                                   {28, "Range"},
                                                   {29, "FLAG bit 19"},
                                                   {30, "FLAG bit 20"},
                                                   {31, "SightAbility"},
                                                   {32, "FleeCond"},
                                                   {33, "BloodType"}};
constexpr size_t ENTITY_COLUMN_MOVE_SPEED = 18;

// The first number column whose number is too large to be read, or "": such a value would wrap
// into another, and every creature of the kind would carry it.
std::string Entity_Row_Fault(const TEntity_Row& f) {
    for (const TNumberColumn& c : ENTITY_NUMBER_COLUMNS) {
        std::string fault =
            Number_Field_Fault(int32_t(c.column), c.field, f[c.column], c.column == ENTITY_COLUMN_MOVE_SPEED);
        if (!fault.empty()) return fault;
    }
    return {};
}

// Columns 34 to 39: "*" means none; any other text, the empty one included, is kept as it stands.
void Set_Text(std::string& field, const std::string& text) {
    if (text != "*") field = text;
}

}  // namespace

void Read_Entity_Row(plat::Stream& s, TEntity_Row& row) {
    Split_Entity_Line(ConvertLine(s.ReadLine()), row);
}

bool Find_Entity_Row(plat::Stream& s, int32_t id, TEntity_Row& row, std::string* why) {
    const std::string key = std::to_string(id);
    for (int32_t line = 1; !s.Eof(); ++line) {
        const size_t fields = Split_Entity_Line(ConvertLine(s.ReadLine()), row);
        if (row[ENTITY_COLUMN_ID] != key) continue;
        // A row cut short or with a comma too many has its columns shifted: every value after the
        // fault would land in the wrong field.
        std::string fault;
        if (fields != ENTITY_TABLE_COLUMNS)
            fault = "the row of creature id " + key + " has " + std::to_string(fields) + " fields, not " +
                    std::to_string(ENTITY_TABLE_COLUMNS);
        else
            fault = Entity_Row_Fault(row);
        if (fault.empty()) return true;
        if (why) *why = "line " + std::to_string(line) + ": " + fault;
        return false;
    }
    if (why) why->clear();
    return false;
}

TEntity_Sheet_Layout Entity_Row_Sheet_Layout(const TEntity_Row& f) {
    TEntity_Sheet_Layout layout;
    layout.Directions = Field_To_Int(f[4]);
    layout.FrameCount = Field_To_Int(f[5]);
    layout.XoFF = Field_To_Int(f[6]);
    layout.YoFF = Field_To_Int(f[7]);
    return layout;
}

void Fill_Entity_From_Row(TEntity& e, const TEntity_Row& f) {
    e.Name = f[1];
    e.ID = Field_To_Int(f[ENTITY_COLUMN_ID]);
    e.Species = Field_To_Int(f[3]);
    const TEntity_Sheet_Layout layout = Entity_Row_Sheet_Layout(f);
    e.Directions = layout.Directions;
    e.FrameCount = layout.FrameCount;
    e.XoFF = layout.XoFF;
    e.YoFF = layout.YoFF;
    e.Portrait = Field_To_Int(f[8]);
    e.Sprite = f[ENTITY_COLUMN_SPRITE];
    e.Alignment = Field_To_Int(f[10]);
    e.Mobility = Field_To_Int(f[11]);
    e.MAX_HP = Field_To_Int(f[12]);
    e.NET_AR = Field_To_Int(f[13]);
    e.NET_TOHIT = Field_To_Int(f[14]);
    e.NET_DAMAGE = Field_To_Int(f[15]);
    // Column 16 is read by nothing.
    e.Award_XP = Field_To_Int(f[17]);
    e.MoveSpeed = Field_To_Float(f[18]);
    e.AnimRate = Field_To_Int(f[19]);
    e.TurnRate = Field_To_Int(f[20]);
    e.NPC_Vulnerability = Field_To_Int(f[21]);
    e.NPC_Resistance = Field_To_Int(f[22]);
    e.NPC_Immunity = Field_To_Int(f[23]);
    e.NPC_ProjectileType = Field_To_Int(f[24]);
    e.AttackMethod = Field_To_Int(f[25]);
    e.Attack_Damage_Type = Field_To_Int(f[26]);
    e.Ability = Field_To_Int(f[27]);
    e.Range = Field_To_Int(f[28]);
    if (Field_To_Int(f[29]) == 1) SetBit(e.FLAG, EFLAG_OPENS_DOORS);
    if (Field_To_Int(f[30]) == 1) SetBit(e.FLAG, EFLAG_FLIES);
    e.SightAbility = Field_To_Int(f[31]);
    e.FleeCond = Field_To_Int(f[32]);
    e.BloodType = Field_To_Int(f[33]);
    Set_Text(e.SND_IDLE, f[34]);
    Set_Text(e.SND_WALK, f[35]);
    Set_Text(e.SND_ATTACK, f[36]);
    Set_Text(e.SND_HURT, f[37]);
    Set_Text(e.SND_DIE, f[38]);
    Set_Text(e.Script, f[39]);
}
