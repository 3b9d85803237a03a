// Creature generation: one creature of the zone from its row of the creature table
// "entities.csv", placed on a tile, with its kind's animation sheet in Entity_Sprite.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/fatal.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "creatures/entity_table.h"
#include "creatures/generation.h"
#include "model/entity.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/geometry.h"
#include "world/map_cells.h"

std::array<std::shared_ptr<plat::Image>, ENTITY_SPRITE_COUNT> Entity_Sprite;

namespace {

// The row of creature id `id`: the first line whose second field is exactly its decimal text.
// False, told with the table and the reason, at the end of the table or for a damaged row. A
// table that cannot be opened ends the program.
bool Find_Table_Row(int32_t id, TEntity_Row& f) {
    const std::string path = DATpath + ENTITY_TABLE_FILE;
    std::string why;
    auto s = plat::ReadFile(path, plat::DataKind::Table, &why);
    if (!s) Fatal("Error: No entity file found!", "Cannot read " + path + ": " + why);
    if (Find_Entity_Row(*s, id, f, &why)) return true;
    if (why.empty()) why = "no row holds the creature id " + std::to_string(id);
    Report_Data_Fault(File_Fault("No creature made from the creature table", path, why));
    return false;
}

// Where a sheet was cut from: its file, and the file's stamp when it was read.
struct TSheet_Source {
    std::string Path;
    plat::FileStamp Stamp;
};

// The source of each loaded slot of Entity_Sprite, so that a sheet let go can be kept.
std::array<TSheet_Source, ENTITY_SPRITE_COUNT> Sheet_Source;

// Sheets let go by Release_Entity_Sheets or read ahead by Keep_Entity_Sheets, oldest first, at
// most kKeptSheetPixels pixels of them: about a dozen sheets of the sample world's size and a
// zone's pictures beside them (a backdrop alone is two million pixels), so a return to a zone or
// a neighbour with the same kinds takes its sheets back instead of decoding them again.
// A zone's other pictures read from the data (its backdrop, its tree sheet) are kept here too,
// while they are shown and after: `Whole` marks a picture loaded whole rather than cut.
struct TKept_Sheet {
    TSheet_Source Source;
    std::shared_ptr<plat::Image> Image;
    bool Whole = false;
};
std::vector<TKept_Sheet> Kept_Sheets;
constexpr int64_t kKeptSheetPixels = int64_t{16} << 20;

int64_t Sheet_Pixels(const plat::Image& image) {
    return int64_t(image.Width()) * image.Height() * image.Frames();
}

// The kept sheet cut from `path` into `cells` cells of w x h, taken out of the keeping; nullptr
// when there is none or its file has changed since it was read.
std::shared_ptr<plat::Image> Take_Kept_Sheet(const std::string& path, int w, int h, int cells) {
    for (auto it = Kept_Sheets.rbegin(); it != Kept_Sheets.rend(); ++it) {
        const plat::Image& image = *it->Image;
        if (it->Source.Path != path || it->Whole || image.Width() != w || image.Height() != h ||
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

// Whether `kept` is the picture Load_Kept_Picture of `cut` makes, were its file unchanged.
bool Is_Picture_Of(const TKept_Sheet& kept, const plat::ImageRequest& cut) {
    const bool whole = cut.cell_w == 0;
    const plat::Image& image = *kept.Image;
    return kept.Source.Path == cut.path && kept.Whole == whole && image.Frames() == cut.count &&
           image.Flags() == cut.flags && (whole || (image.Width() == cut.cell_w && image.Height() == cut.cell_h));
}

// Whether Load_Kept_Picture of `cut` would take a kept picture rather than decode one.
bool Kept_Picture_Ready(const plat::ImageRequest& cut) {
    if (cut.cell_w != 0 && cut.first != 0) return false;  // never kept
    return std::any_of(Kept_Sheets.begin(), Kept_Sheets.end(), [&](const TKept_Sheet& k) {
        return Is_Picture_Of(k, cut) && k.Source.Stamp == plat::StampOf(cut.path);
    });
}

// The sheet another kind holds, cut from the same file the same way while the file is unchanged:
// kinds often share a sheet (the sample village's people all wear one), and each would otherwise
// hold its own copy of the pixels and of their texture. nullptr when none.
std::shared_ptr<plat::Image> Held_Sheet(const TSheet_Source& source, int w, int h, int cells) {
    for (size_t id = 0; id < Entity_Sprite.size(); ++id) {
        const std::shared_ptr<plat::Image>& held = Entity_Sprite[id];
        if (!held || Sheet_Source[id].Path != source.Path || !(Sheet_Source[id].Stamp == source.Stamp)) continue;
        if (held->Width() == w && held->Height() == h && held->Frames() == cells) return held;
    }
    return nullptr;
}

// The kind's sheet into its slot of Entity_Sprite, once per id: the sheet another kind holds or
// a kept sheet of the same file and cut, else read from the file. A sheet named but not loadable
// ends the program: every creature of the kind would be invisible.
// The cut of a kind's sheet: cells of (64 + XoFF) x (64 + YoFF), Directions x FrameCount of
// them from the first. False when the table's values make no cut the loader can take (the sizes
// are formed wide, so no value of the table can overflow): the sheet then does not load.
bool Sheet_Cut(const std::string& path, int32_t xoff, int32_t yoff, int32_t directions, int32_t frames,
               plat::ImageRequest& cut) {
    const int64_t w = 64 + int64_t(xoff);
    const int64_t h = 64 + int64_t(yoff);
    const int64_t cells = int64_t(directions) * int64_t(frames);
    if (w < 1 || w > INT32_MAX || h < 1 || h > INT32_MAX || cells < 1 || cells > INT32_MAX) return false;
    cut = plat::ImageRequest{path, int(w), int(h), 0, int(cells), plat::DEFAULT_IMAGE_FLAGS};
    return true;
}

// Why a sheet did not load: missing, a picture that does not decode, or one too small for the
// cells the table asks of it.
std::string Sheet_Failure(const std::string& path) {
    if (plat::FileType(path) != plat::FILETYPE_FILE) return "The file is not readable or non-existant.";
    std::string why;
    if (!plat::LoadPixmapPNG(path, &why))
        return "The file is present but damaged: it is not a picture that can be read (" + why + ").";
    return "The file is present. Check Xoff/Yoff dimensions.";
}

void Load_Entity_Sheet(const TEntity& e) {
    auto& slot = Entity_Sprite[size_t(e.ID)];
    if (e.Sprite.empty() || slot) return;
    const std::string path = GFXpath + e.Sprite + ".png";
    plat::ImageRequest cut;
    if (Sheet_Cut(path, e.XoFF, e.YoFF, e.Directions, e.FrameCount, cut) &&
        Safe_File_Name(e.Sprite + ".png", ENTITY_TABLE_FILE)) {
        // The stamp is taken before the read: a file changed meanwhile is read again next time.
        TSheet_Source source{path, plat::StampOf(path)};
        slot = Held_Sheet(source, cut.cell_w, cut.cell_h, cut.count);
        if (!slot) slot = Take_Kept_Sheet(path, cut.cell_w, cut.cell_h, cut.count);
        if (!slot) slot = plat::LoadAnimImage(path, cut.cell_w, cut.cell_h, 0, cut.count);
        if (slot) Sheet_Source[size_t(e.ID)] = std::move(source);
    }
    if (slot) return;
    const std::string first =
        "Entity #" + std::to_string(e.ID) + " '" + e.Name + "' - Tried to load " + path + " but failed.";
    Fatal(first + "\n" + Sheet_Failure(path));
}

}  // namespace

namespace {

// The kept sheets held to their bound, the oldest let go first; a picture still shown elsewhere
// (a zone's backdrop) costs nothing more for being kept and is not counted. A kept sheet nothing
// else holds needs no texture meanwhile: the renderer's copy of it is let go and made again if
// the sheet is taken back.
void Trim_Kept_Sheets() {
    auto set_aside = [](const TKept_Sheet& k) { return k.Image.use_count() == 1; };
    int64_t total = 0;
    for (const TKept_Sheet& k : Kept_Sheets)
        if (set_aside(k)) total += Sheet_Pixels(*k.Image);
    for (auto it = Kept_Sheets.begin(); it != Kept_Sheets.end() && total > kKeptSheetPixels;) {
        if (!set_aside(*it)) {
            ++it;
            continue;
        }
        total -= Sheet_Pixels(*it->Image);
        it = Kept_Sheets.erase(it);
    }
    for (const TKept_Sheet& k : Kept_Sheets)
        if (set_aside(k)) plat::DropImageTextures(k.Image);
}

// The cuts of the sheets that Generate_Entity of these ids would read from their files: ids
// whose Entity_Sprite slot is empty, whose row names a usable sheet and whose sheet is neither
// kept nor held by another kind; each id once, the creature table read once.
std::vector<plat::ImageRequest> Sheets_To_Read(const std::vector<int32_t>& ids) {
    std::vector<std::string> keys;  // decimal ids still looked for, each once
    for (int32_t id : ids) {
        if (id < 0 || id >= ENTITY_ID_LIMIT || size_t(id) >= Entity_Sprite.size()) continue;
        if (Entity_Sprite[size_t(id)]) continue;
        std::string key = std::to_string(id);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
    }
    std::vector<plat::ImageRequest> sheets;
    if (keys.empty()) return sheets;
    // A missing table is reported by Generate_Entity, exactly as without the prefetch.
    auto s = plat::ReadFile(DATpath + ENTITY_TABLE_FILE, plat::DataKind::Table);
    if (!s) return sheets;
    TEntity_Row f;
    while (!keys.empty() && !s->Eof()) {
        Read_Entity_Row(*s, f);
        // The first row of an id is the one Find_Table_Row gives.
        auto it = std::find(keys.begin(), keys.end(), f[ENTITY_COLUMN_ID]);
        if (it == keys.end()) continue;
        keys.erase(it);
        const std::string& sprite = f[ENTITY_COLUMN_SPRITE];
        if (sprite.empty() || !Plain_File_Name(sprite + ".png")) continue;
        const std::string path = GFXpath + sprite + ".png";
        plat::ImageRequest cut;
        const TEntity_Sheet_Layout layout = Entity_Row_Sheet_Layout(f);
        if (Is_Kept(path) || !Sheet_Cut(path, layout.XoFF, layout.YoFF, layout.Directions, layout.FrameCount, cut) ||
            Held_Sheet({path, plat::StampOf(path)}, cut.cell_w, cut.cell_h, cut.count))
            continue;
        // Kinds wearing one sheet cut the same way read it once.
        const bool listed = std::any_of(sheets.begin(), sheets.end(), [&](const plat::ImageRequest& r) {
            return r.path == cut.path && r.cell_w == cut.cell_w && r.cell_h == cut.cell_h && r.count == cut.count;
        });
        if (!listed) sheets.push_back(std::move(cut));
    }
    return sheets;
}

}  // namespace

void Prefetch_Entity_Sheets(const std::vector<int32_t>& ids, const std::vector<plat::ImageRequest>& pictures) {
    std::vector<plat::ImageRequest> requests = Sheets_To_Read(ids);
    for (const plat::ImageRequest& cut : pictures) {
        if (!Kept_Picture_Ready(cut)) requests.push_back(cut);
    }
    plat::PrefetchImages(requests);
}

void Keep_Entity_Sheets(const std::vector<int32_t>& ids) {
    const std::vector<plat::ImageRequest> sheets = Sheets_To_Read(ids);
    // The stamps are taken before the reads: a file changed meanwhile is read again when used.
    std::vector<TSheet_Source> sources;
    for (const plat::ImageRequest& cut : sheets) sources.push_back({cut.path, plat::StampOf(cut.path)});
    plat::PrefetchImages(sheets);
    for (size_t i = 0; i < sheets.size(); ++i) {
        const plat::ImageRequest& cut = sheets[i];
        std::shared_ptr<plat::Image> sheet =
            plat::LoadAnimImage(cut.path, cut.cell_w, cut.cell_h, cut.first, cut.count, cut.flags);
        if (!sheet) continue;  // the kind's own load reports it
        Kept_Sheets.push_back({std::move(sources[i]), std::move(sheet)});
    }
    plat::ForgetPrefetchedImages();
    Trim_Kept_Sheets();
}

size_t Kept_Entity_Sheet_Count() {
    return Kept_Sheets.size();
}

std::shared_ptr<plat::Image> Load_Kept_Picture(const plat::ImageRequest& cut, std::string* error) {
    const bool whole = cut.cell_w == 0;
    // A strip from a later cell than the first is not kept: the kept picture does not tell it.
    if (!whole && cut.first != 0)
        return plat::LoadAnimImage(cut.path, cut.cell_w, cut.cell_h, cut.first, cut.count, cut.flags, error);
    for (auto it = Kept_Sheets.begin(); it != Kept_Sheets.end(); ++it) {
        if (!Is_Picture_Of(*it, cut)) continue;
        TKept_Sheet kept = std::move(*it);
        Kept_Sheets.erase(it);
        if (!(kept.Source.Stamp == plat::StampOf(cut.path))) break;  // changed: read again
        // The most recent last, so the bound lets it go last.
        Kept_Sheets.push_back(std::move(kept));
        return Kept_Sheets.back().Image;
    }
    // The stamp is taken before the read: a file changed meanwhile is read again next time.
    TSheet_Source source{cut.path, plat::StampOf(cut.path)};
    std::shared_ptr<plat::Image> image =
        whole ? plat::LoadImage(cut.path, cut.flags, error)
              : plat::LoadAnimImage(cut.path, cut.cell_w, cut.cell_h, cut.first, cut.count, cut.flags, error);
    if (!image) return nullptr;
    Kept_Sheets.push_back({std::move(source), image, whole});
    Trim_Kept_Sheets();
    return image;
}

void Release_Entity_Sheets(int32_t first_id, int32_t end_id) {
    first_id = std::max(first_id, 0);
    end_id = std::min(end_id, int32_t(ENTITY_SPRITE_COUNT));
    for (int32_t id = first_id; id < end_id; ++id) {
        auto& slot = Entity_Sprite[size_t(id)];
        TSheet_Source source = std::move(Sheet_Source[size_t(id)]);
        Sheet_Source[size_t(id)] = {};
        if (!slot) continue;
        // A sheet shared by several kinds is kept once; one not read from a file (put in its
        // slot by hand) could never be taken back.
        const bool kept =
            std::any_of(Kept_Sheets.begin(), Kept_Sheets.end(), [&](const TKept_Sheet& k) { return k.Image == slot; });
        if (!kept && !source.Path.empty()) Kept_Sheets.push_back({std::move(source), slot});
        slot.reset();
    }
    Trim_Kept_Sheets();
}

void Reset_Entity_Sprites() {
    for (auto& sprite : Entity_Sprite) sprite.reset();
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
    TEntity_Row f;
    if (!Find_Table_Row(id, f)) return nullptr;
    auto e = std::make_shared<TEntity>();
    Fill_Entity_From_Row(*e, f);

    const bool on_map = Valid_Tile(tile);
    if (!on_map) tile = 0;
    e->Set_Tile(tile);
    e->Dist_To_Player = Player ? int32_t(Distance(e->Tile, Player->Tile)) : 0;
    e->HomeTile = tile;

    e->Current_HP = e->MAX_HP;
    e->Action = ACTION_IDLE;
    e->Frame = Rand(2, 1) - 1;  // the only random draw of generation
    if (e->FrameCount == 15 && Player)
        e->Face(Player->Tile);
    else
        e->Facing = FACING_N;
    e->UpdateZones();
    if (on_map) SetBit(Map_Tile[size_t(e->Tile)].Flag, TFLAG_OCCUPIED);

    Load_Entity_Sheet(*e);
    return e;
}
