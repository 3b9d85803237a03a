// Creature generation: one creature of the zone from its row of the creature table
// "entities.csv", placed on a tile, with its kind's animation sheet in Entity_Sprite.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/fatal.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/startup_assets.h"
#include "creatures/entity.h"
#include "items/master_items.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

// A row of the table holds 39 columns; further fields of a longer line are ignored.
constexpr size_t kEntityColumns = 39;
// Fields 1 to 39; entry 0 unused.
using TEntityFields = std::array<std::string, kEntityColumns + 1>;

constexpr const char* kEntityTable = "entities.csv";

// Splits at every comma, nothing trimmed and quotes kept. Every field starts empty, so a short row
// never shows the texts of a row read before it.
void Split_Entity_Line(const std::string& line, TEntityFields& f) {
    for (std::string& s : f) s.clear();
    size_t n = 1;
    for (char c : line) {
        if (c == ',') {
            if (++n > kEntityColumns) return;
        } else {
            f[n] += c;
        }
    }
}

// Columns 34 to 39: "*" means none; any other text, the empty one included, is kept as it stands.
void Set_Text(std::string& field, const std::string& text) {
    if (text != "*") field = text;
}

void Fill_From_Row(TEntity& e, const TEntityFields& f) {
    e.Name = f[1];
    e.ID = Field_To_Int(f[2]);
    e.Species = Field_To_Int(f[3]);
    e.Directions = Field_To_Int(f[4]);
    e.FrameCount = Field_To_Int(f[5]);
    e.XoFF = Field_To_Int(f[6]);
    e.YoFF = Field_To_Int(f[7]);
    e.Portrait = Field_To_Int(f[8]);
    e.Sprite = f[9];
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

// The row of creature id `id`: the first line whose second field is exactly its decimal text.
// False at the end of the table. A table that cannot be opened ends the program.
bool Find_Entity_Row(int32_t id, TEntityFields& f) {
    auto s = plat::ReadFile(DATpath + kEntityTable, plat::DataKind::Table);
    if (!s) Fatal("Error: No entity file found!");
    const std::string key = std::to_string(id);
    while (!s->Eof()) {
        Split_Entity_Line(ConvertLine(s->ReadLine()), f);
        if (f[2] == key) return true;
    }
    return false;
}

// Where a sheet was cut from: its file, and the file's stamp when it was read.
struct TSheet_Source {
    std::string Path;
    plat::FileStamp Stamp;
};

// The source of each loaded slot of Entity_Sprite, so that a sheet let go can be kept.
std::array<TSheet_Source, ENTITY_SPRITE_COUNT> Sheet_Source;

// Sheets let go by Release_Entity_Sheets, oldest first, at most kKeptSheetPixels pixels of them:
// about a dozen sheets of the sample world's size, so a return to a zone or a neighbour with the
// same kinds takes its sheets back instead of decoding them again.
struct TKept_Sheet {
    TSheet_Source Source;
    std::shared_ptr<plat::Image> Image;
};
std::vector<TKept_Sheet> Kept_Sheets;
constexpr int64_t kKeptSheetPixels = int64_t{8} << 20;

int64_t Sheet_Pixels(const plat::Image& image) {
    return int64_t(image.Width()) * image.Height() * image.Frames();
}

// The kept sheet cut from `path` into `cells` cells of w x h, taken out of the keeping; nullptr
// when there is none or its file has changed since it was read.
std::shared_ptr<plat::Image> Take_Kept_Sheet(const std::string& path, int w, int h, int cells) {
    for (auto it = Kept_Sheets.rbegin(); it != Kept_Sheets.rend(); ++it) {
        const plat::Image& image = *it->Image;
        if (it->Source.Path != path || image.Width() != w || image.Height() != h ||
            image.Frames() != cells)
            continue;
        std::shared_ptr<plat::Image> taken;
        if (it->Source.Stamp == plat::StampOf(path)) taken = std::move(it->Image);
        Kept_Sheets.erase(std::next(it).base());
        return taken;
    }
    return nullptr;
}

bool Is_Kept(const std::string& path) {
    return std::any_of(Kept_Sheets.begin(), Kept_Sheets.end(),
                       [&](const TKept_Sheet& k) { return k.Source.Path == path; });
}

// The kind's sheet into its slot of Entity_Sprite, once per id: a kept sheet of the same file and
// cut, else read from the file. A sheet named but not loadable ends the program: every creature
// of the kind would be invisible.
// The cut of a kind's sheet: cells of (64 + XoFF) x (64 + YoFF), Directions x FrameCount of
// them from the first. False when the table's values make no cut the loader can take (the sizes
// are formed wide, so no value of the table can overflow): the sheet then does not load.
bool Sheet_Cut(const std::string& path, int32_t xoff, int32_t yoff, int32_t directions,
               int32_t frames, plat::ImageRequest& cut) {
    const int64_t w = 64 + int64_t(xoff);
    const int64_t h = 64 + int64_t(yoff);
    const int64_t cells = int64_t(directions) * int64_t(frames);
    if (w < 1 || w > INT32_MAX || h < 1 || h > INT32_MAX || cells < 1 || cells > INT32_MAX)
        return false;
    cut = plat::ImageRequest{path, int(w), int(h), 0, int(cells), plat::DEFAULT_IMAGE_FLAGS};
    return true;
}

void Load_Entity_Sheet(const TEntity& e) {
    auto& slot = Entity_Sprite[size_t(e.ID)];
    if (e.Sprite.empty() || slot) return;
    const std::string path = GFXpath + e.Sprite + ".png";
    plat::ImageRequest cut;
    if (Sheet_Cut(path, e.XoFF, e.YoFF, e.Directions, e.FrameCount, cut) &&
        Safe_File_Name(e.Sprite + ".png", kEntityTable)) {
        // The stamp is taken before the read: a file changed meanwhile is read again next time.
        TSheet_Source source{path, plat::StampOf(path)};
        slot = Take_Kept_Sheet(path, cut.cell_w, cut.cell_h, cut.count);
        if (!slot) slot = plat::LoadAnimImage(path, cut.cell_w, cut.cell_h, 0, cut.count);
        if (slot) Sheet_Source[size_t(e.ID)] = std::move(source);
    }
    if (slot) return;
    const std::string first = "Entity #" + std::to_string(e.ID) + " '" + e.Name +
                              "' - Tried to load " + path + " but failed.";
    const std::string second = plat::FileType(path) == 1
                                   ? "The file is present. Check Xoff/Yoff dimensions."
                                   : "The file is not readable or non-existant.";
    Fatal(first + "\n" + second);
}

}  // namespace

void Prefetch_Entity_Sheets(const std::vector<int32_t>& ids) {
    std::vector<std::string> keys;  // decimal ids still looked for, each once
    for (int32_t id : ids) {
        if (id < 0 || id >= ENTITY_ID_LIMIT || size_t(id) >= Entity_Sprite.size()) continue;
        if (Entity_Sprite[size_t(id)]) continue;
        std::string key = std::to_string(id);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
    }
    if (keys.empty()) return;
    // A missing table is reported by Generate_Entity, exactly as without the prefetch.
    auto s = plat::ReadFile(DATpath + kEntityTable, plat::DataKind::Table);
    if (!s) return;
    std::vector<plat::ImageRequest> sheets;
    TEntityFields f;
    while (!keys.empty() && !s->Eof()) {
        Split_Entity_Line(ConvertLine(s->ReadLine()), f);
        // The first row of an id is the one Find_Entity_Row gives.
        auto it = std::find(keys.begin(), keys.end(), f[2]);
        if (it == keys.end()) continue;
        keys.erase(it);
        const std::string& sprite = f[9];  // the Sprite column
        if (sprite.empty() || !Plain_File_Name(sprite + ".png")) continue;
        const std::string path = GFXpath + sprite + ".png";
        plat::ImageRequest cut;
        // The columns of Fill_From_Row: Directions, FrameCount, XoFF, YoFF.
        if (!Is_Kept(path) && Sheet_Cut(path, Field_To_Int(f[6]), Field_To_Int(f[7]),
                                        Field_To_Int(f[4]), Field_To_Int(f[5]), cut))
            sheets.push_back(std::move(cut));
    }
    plat::PrefetchImages(sheets);
}

void Release_Entity_Sheets(int32_t first_id, int32_t end_id) {
    first_id = std::max(first_id, 0);
    end_id = std::min(end_id, int32_t(ENTITY_SPRITE_COUNT));
    for (int32_t id = first_id; id < end_id; ++id) {
        auto& slot = Entity_Sprite[size_t(id)];
        if (!slot) continue;
        Kept_Sheets.push_back({std::move(Sheet_Source[size_t(id)]), std::move(slot)});
        slot.reset();
    }
    int64_t total = 0;
    for (const TKept_Sheet& k : Kept_Sheets) total += Sheet_Pixels(*k.Image);
    size_t oldest_kept = 0;
    while (total > kKeptSheetPixels && oldest_kept < Kept_Sheets.size())
        total -= Sheet_Pixels(*Kept_Sheets[oldest_kept++].Image);
    Kept_Sheets.erase(Kept_Sheets.begin(), Kept_Sheets.begin() + std::ptrdiff_t(oldest_kept));
}

void Forget_Kept_Entity_Sheets() {
    Kept_Sheets.clear();
    for (TSheet_Source& source : Sheet_Source) source = {};
}

std::shared_ptr<TEntity> Generate_Entity(int32_t id, int32_t tile) {
    if (id < 0 || id >= ENTITY_ID_LIMIT) {
        std::fprintf(stderr, "Refused creature id %d: creature ids run from 0 to %d\n", int(id),
                     int(ENTITY_ID_LIMIT - 1));
        return nullptr;
    }
    TEntityFields f;
    if (!Find_Entity_Row(id, f)) {
        std::fprintf(stderr, "No creature made: id %d has no row in %s\n", int(id), kEntityTable);
        return nullptr;
    }
    auto e = std::make_shared<TEntity>();
    Fill_From_Row(*e, f);

    const bool on_map = Valid_Tile(tile);
    if (!on_map) tile = 0;
    e->X = tile % MAP_COLUMNS;
    e->Y = tile / MAP_COLUMNS;
    e->IsYOdd = e->Y % 2;
    e->Tile = tile;
    e->Dist_To_Player = Player ? int32_t(Distance(e->Tile, Player->Tile)) : 0;
    e->HomeTile = tile;

    e->Current_HP = e->MAX_HP;
    e->Action = ACTION_IDLE;
    e->Frame = Rand(2, 1) - 1;  // the only random draw of generation
    if (e->FrameCount == 15 && Player) e->Face(Player->Tile);
    else e->Facing = FACING_N;
    e->UpdateZones();
    if (on_map) SetBit(Map_Tile[size_t(e->Tile)].Flag, TFLAG_OCCUPIED);

    Load_Entity_Sheet(*e);
    return e;
}
