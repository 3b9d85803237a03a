#include "world/screen_effects.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "core/random.h"
#include "model/inventory.h"
#include "model/item.h"
#include "world/map_cells.h"

TList<TScreenFX> TScreenFX::List;

namespace {

TScreenFXDrawer Drawer = nullptr;
TScreenFXMouse Mouse = nullptr;
TScreenFXRecorder Recorder;

// Effect pictures by their index in FX_Bitmap.
constexpr int32_t IMG_ELEMENT = 1;
constexpr int32_t IMG_BLAST = 4;
constexpr int32_t IMG_DIVINE = 5;
constexpr int32_t IMG_RED_STAR = 6;
constexpr int32_t IMG_GREEN_STAR = 7;
constexpr int32_t IMG_BLUE_STAR = 8;
constexpr int32_t IMG_WHITE_STAR = 9;
constexpr int32_t IMG_BUBBLE = 10;
constexpr int32_t IMG_ITEM_FLARE = 15;
constexpr int32_t IMG_DIVINE_WIDE = 18;
constexpr int32_t IMG_BLUE_SPARK = 19;

// A random colour on every pass, and the bounds of its channels.
constexpr int32_t RANDOM_COLOUR = -1;
constexpr int32_t COLOUR_MIN = 1;
constexpr int32_t COLOUR_MAX = 255;
// The yellow tint of the torch spark and the bullseye sparks (blue channel).
constexpr int32_t YELLOW_BLUE = 100;

// Fixed points: the log's newest line, the quest-journal button, the torch button, the centre of
// the world view an item flies to, and the passes the flight takes.
constexpr int32_t LOG_SPARKLES_X = 30;
constexpr int32_t LOG_SPARKLES_Y = 745;
constexpr int32_t JOURNAL_X = 220;
constexpr int32_t JOURNAL_Y = 582;
constexpr int32_t TORCH_SPARK_X = 25;
constexpr int32_t TORCH_SPARK_Y = 580;
constexpr int32_t TOSSED_TORCH_X = 40;
constexpr int32_t TOSSED_TORCH_Y = 580;
constexpr int32_t FLIGHT_X = 352;
constexpr int32_t FLIGHT_Y = 283;
constexpr int32_t FLIGHT_PASSES = 15;
// The tossed torch: its icon sheet (the miscellaneous one) and its cell there, which is also
// the index of the divine glow drawn under it: the one field names both.
constexpr int32_t MISC_ICON_SHEET = 4;
constexpr int32_t TORCH_ICON_CELL = 5;
static_assert(TORCH_ICON_CELL == IMG_DIVINE);
// A thrown icon shows the one-bonus overlay for a first bonus id from 1 up to this one.
constexpr int32_t MAGIC_BONUS_MAX = 52;

// The passes most particles live.
constexpr int32_t LONG_LIFE = 160;

std::shared_ptr<TScreenFX> New_Particle(int32_t bitmap, float x, float y) {
    auto p = std::make_shared<TScreenFX>();
    p->Bitmap = bitmap;
    p->X = x;
    p->Y = y;
    return p;
}

void Emit(const std::shared_ptr<TScreenFX>& p) {
    TScreenFX::List.AddLast(p);
}

// Image a when Rand(1, 2) gives 1, else b.
int32_t Either(int32_t a, int32_t b) {
    return Rand(1, 2) == 1 ? a : b;
}

// The falling burst: stars thrown up and falling back, shrinking slowly.
void Falling_Burst(TScreenFX& p) {
    p.Death = LONG_LIFE;
    p.Scale = float(Rnd(0.1, 0.5));
    p.Scale_Tick = float(Rnd(-0.002, -0.001));
    p.Xspeed = float(Rnd(-2, 2));
    p.Yspeed = float(Rnd(-3, 1));
    p.Gravity = 0.08f;
    p.Rotation_Tick = float(Rnd(-5, 5));
}

// 50 falling stars, each of the image `image` picks, from the point `start` gives.
template <typename Image, typename Start>
void Falling_Bursts(Image image, Start start) {
    for (int32_t i = 1; i <= 50; ++i) {
        const int32_t bitmap = image();
        const auto [x, y] = start();
        auto p = New_Particle(bitmap, x, y);
        Falling_Burst(*p);
        Emit(p);
    }
}

// Sparkles about the quest-journal button that show at staggered passes over `span` and shrink
// to nothing over their visible life, sinking or rising by `gravity`.
void Button_Sparkles(int32_t count, int32_t a, int32_t b, int32_t span, float gravity) {
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t image = Either(a, b);
        const int32_t x = JOURNAL_X + Rand(-16, 16);
        const int32_t y = JOURNAL_Y + Rand(-20, 15);
        auto p = New_Particle(image, float(x), float(y));
        p->Birth = Rand(1, span);
        p->Death = p->Birth + 40 + Rand(1, 50);
        p->Scale = 0.4f;
        p->Scale_Tick = -0.4f / float(p->Death - p->Birth);
        p->Gravity = gravity;
        p->Rotation_Tick = float(Rnd(-5, 5));
        Emit(p);
    }
}

// A red star and a green star turning against each other while they shrink.
void Star_Pair(int32_t x, int32_t y) {
    auto red = New_Particle(IMG_RED_STAR, float(x), float(y));
    red->Death = LONG_LIFE;
    red->Scale = 3.0f;
    red->Scale_Tick = -0.07f;
    red->Rotation_Tick = 3.0f;
    Emit(red);
    auto green = New_Particle(IMG_GREEN_STAR, float(x), float(y));
    green->Death = LONG_LIFE;
    green->Scale = 2.0f;
    green->Scale_Tick = -0.04f;
    green->Rotation_Tick = -3.0f;
    Emit(green);
}

// Tossed up and tumbling down off the screen, showing after `birth` passes.
void Thrown(TScreenFX& p, int32_t birth) {
    p.Birth = birth;
    p.Xspeed = float(Rnd(-2.5, 2.5));
    p.Yspeed = float(Rnd(-8, -6));
    p.Gravity = 0.3f;
    p.Rotation_Tick = float(Rnd(-6, -3));
    p.Death = birth + LONG_LIFE;
}

// Yellow sparks flying apart from (x, y).
void Yellow_Sparks(int32_t count, int32_t x, int32_t y, float scale, int32_t death_base, int32_t death_spread) {
    for (int32_t i = 1; i <= count; ++i) {
        auto p = New_Particle(IMG_RED_STAR, float(x), float(y));
        p->cB = YELLOW_BLUE;
        p->Scale = scale;
        p->Scale_Tick = -0.01f;
        p->Xspeed = float(Rnd(-3, 3));
        p->Yspeed = float(Rnd(-3, 3));
        p->Rotation_Tick = float(Rnd(-5, 5));
        p->Death = death_base + Rand(1, death_spread);
        Emit(p);
    }
}

// The magic overlay an icon shows: the last of these that holds.
int32_t Icon_Overlay(const TItem& item) {
    int32_t flag = 0;
    if (item.Bonus[0] >= 1 && item.Bonus[0] <= MAGIC_BONUS_MAX) flag = 1;
    if (item.Bonus[1] > 0) flag = 2;
    if (item.Bonus[2] > 0) flag = 3;
    return flag;
}

// Kind 9: the item in slot `slot` of the opened object flies to the middle of the world view.
void Taken_Item(int32_t x, int32_t y, int32_t slot) {
    if (!Selected_Ext_Tile || slot < 0 || slot >= EXT_TILE_ITEMS) return;
    // Its callers ask only for a slot that holds an item; a blank one has nothing to show.
    const auto& item = Selected_Ext_Tile->Item[size_t(slot)];
    if (!item || item->Description.empty()) return;
    auto p = New_Particle(-item->Icon, float(x), float(y));
    p->IconSheet = item->Group();
    p->Death = FLIGHT_PASSES;
    p->Scale_Tick = -0.05f;
    p->Alpha_Tick = -0.03f;
    p->Xspeed = float((FLIGHT_X - x) / FLIGHT_PASSES);
    p->Yspeed = float((FLIGHT_Y - y) / FLIGHT_PASSES);
    Emit(p);
}

// Kind 14: one tumbling icon per item of the held stack, a pass apart; the held item is gone.
void Discard_Held(int32_t x, int32_t y) {
    if (!Held_Item) return;
    const TItem& item = *Held_Item;
    for (int32_t i = 1; i <= item.Quantity; ++i) {
        auto p = New_Particle(-item.Icon, float(x), float(y));
        p->IconSheet = item.Group();
        p->Flag = Icon_Overlay(item);
        Thrown(*p, i);
        Emit(p);
    }
    Held_Item.reset();
}

// Kind 12: blue stars spreading out under a star pair.
void Choice_Burst(int32_t x, int32_t y) {
    for (int32_t i = 1; i <= 50; ++i) {
        const int32_t px = x + Rand(-50, 50);
        const int32_t py = y + Rand(-10, 10);
        auto p = New_Particle(IMG_BLUE_STAR, float(px), float(py));
        p->Birth = Rand(1, i);
        p->Scale = float(Rnd(0.01, 0.2));
        p->Scale_Tick = 0.1f;
        p->Alpha_Tick = float(Rnd(-0.2, -0.1));
        p->Death = LONG_LIFE;
        Emit(p);
    }
    Star_Pair(x, y);
}

// Kind 19: blast puffs drifting out, then red stars in a ring.
void Ring_Burst(int32_t x, int32_t y) {
    for (int32_t i = 1; i <= 20; ++i) {
        const float dx = float(Rnd(-8, 8));
        const float dy = float(Rnd(-8, 8));
        auto p = New_Particle(IMG_BLAST, float(x) + dx, float(y) + dy);
        p->Xspeed = dx / 4.0f;
        p->Yspeed = dy / 2.0f;
        p->Scale = 0.15f;
        p->Scale_Tick = float(Rnd(-0.005, -0.001));
        p->Death = Rand(10, 35);
        Emit(p);
    }
    for (int32_t i = 1; i <= 30; ++i) {
        auto p = New_Particle(IMG_RED_STAR, float(x), float(y));
        const float a = float(Rnd(0, 360));
        const double radians = double(a) * std::numbers::pi / 180.0;
        p->Xspeed = float(2.0 * std::cos(radians));
        p->Yspeed = float(2.0 * std::sin(radians));
        p->Alpha = 1.0f;
        p->Scale = 0.2f;
        p->Scale_Tick = -0.008f;
        p->Rotation_Tick = float(Rand(-5, 5));
        p->Death = 20 + Rand(1, 20);
        Emit(p);
    }
}

// Kind 10: bubbles rising over the mixer at staggered passes.
void Bubbles(int32_t x, int32_t y) {
    for (int32_t i = 1; i <= 30; ++i) {
        const int32_t px = x + 70 + Rand(1, 40);
        const int32_t py = y + 45 + Rand(1, 35);
        auto p = New_Particle(IMG_BUBBLE, float(px), float(py));
        p->Birth = Rand(1, 45);
        p->Death = p->Birth + 30;
        p->Scale = float(Rnd(0.05, 0.15));
        p->Gravity = -0.07f;
        p->Alpha = 2.0f;
        p->Alpha_Tick = -0.05f;
        Emit(p);
    }
}

// Kind 15: springs and cogs flying out of a disarmed trap.
void Springs(int32_t x, int32_t y) {
    for (int32_t i = 1; i <= 3; ++i) {
        auto p = New_Particle(Rand(FX_BITMAP_SPRING, FX_BITMAP_COG), float(x + 32), float(y));
        p->Xspeed = float(Rnd(-2, 2));
        p->Yspeed = float(Rnd(-7, -4));
        p->Gravity = 0.3f;
        p->Rotation_Tick = -10.0f;
        p->Death = LONG_LIFE;
        Emit(p);
    }
}

// The kinds of one or two particles.
void Single_Kind(int32_t kind, int32_t x, int32_t y) {
    const float fx = float(x), fy = float(y);
    switch (kind) {
    case SCREEN_FX_MOUSE_GLOW: {
        int32_t mx = x, my = y;
        Screen_FX_Mouse_Position(mx, my);
        auto p = New_Particle(IMG_ELEMENT, float(mx), float(my));
        p->Alpha_Tick = -0.025f;
        p->Death = 120;
        Emit(p);
        break;
    }
    case SCREEN_FX_LORE_FLARE: {
        auto p = New_Particle(IMG_ITEM_FLARE, fx, fy);
        p->cR = RANDOM_COLOUR;
        p->Scale_Tick = -0.03f;
        p->Rotation_Tick = 5.0f;
        p->Death = LONG_LIFE;
        Emit(p);
        break;
    }
    case SCREEN_FX_NEW_SKILL: {
        auto star = New_Particle(IMG_RED_STAR, fx, fy);
        star->Scale = 1.0f;
        star->Scale_Tick = -0.035f;
        star->Rotation_Tick = 3.0f;
        star->Death = LONG_LIFE;
        Emit(star);
        auto beam = New_Particle(IMG_DIVINE_WIDE, fx, fy);
        beam->Scale = 3.0f;
        beam->Alpha_Tick = -0.02f;
        beam->Death = LONG_LIFE;
        Emit(beam);
        break;
    }
    case SCREEN_FX_TORCH: {
        auto p = New_Particle(IMG_RED_STAR, float(TORCH_SPARK_X), float(TORCH_SPARK_Y));
        p->cB = YELLOW_BLUE;
        p->Scale = 0.4f;
        p->Scale_Tick = -0.01f;
        p->Gravity = 0.05f;
        p->Xspeed = float(Rnd(-1, 1));
        p->Yspeed = float(Rnd(-1, 1));
        p->Rotation_Tick = float(Rnd(-5, 5));
        p->Death = 20 + Rand(1, 100);
        Emit(p);
        break;
    }
    case SCREEN_FX_BLUE_SPARK: {
        auto p = New_Particle(IMG_BLUE_SPARK, fx, fy);
        p->Alpha_Tick = -0.01f;
        p->Death = 120;
        Emit(p);
        break;
    }
    case SCREEN_FX_TOSSED_TORCH: {
        auto p = New_Particle(IMG_DIVINE, float(TOSSED_TORCH_X), float(TOSSED_TORCH_Y));
        p->IconSheet = MISC_ICON_SHEET;
        Thrown(*p, 0);
        Emit(p);
        break;
    }
    default: break;
    }
}

}  // namespace

int32_t TScreenFX::Create(int32_t kind, int32_t x, int32_t y, int32_t param) {
    if (Recorder) Recorder(kind, x, y, param);
    const auto at_point = [x, y] { return std::pair{float(x), float(y)}; };
    switch (kind) {
    case SCREEN_FX_STAR_BURST:
        // Green or blue, by the same draw that picks between the two.
        Falling_Bursts([] { return IMG_RED_STAR + Rand(1, 2); }, at_point);
        break;
    case SCREEN_FX_LOG_SPARKLES:
        Falling_Bursts([] { return Either(IMG_GREEN_STAR, IMG_WHITE_STAR); },
                       [] {
                           return std::pair{float(LOG_SPARKLES_X), float(LOG_SPARKLES_Y + Rand(1, 5))};
                       });
        break;
    case SCREEN_FX_STAR_PAIR: Star_Pair(x, y); break;
    case SCREEN_FX_QUEST_STARTED: Button_Sparkles(50, IMG_BLUE_STAR, IMG_BLAST, 70, 0.05f); break;
    case SCREEN_FX_TAKEN_ITEM: Taken_Item(x, y, param); break;
    case SCREEN_FX_BUBBLES: Bubbles(x, y); break;
    case SCREEN_FX_IMBUE_BURST: Falling_Bursts([] { return IMG_RED_STAR; }, at_point); break;
    case SCREEN_FX_CHOICE_BURST: Choice_Burst(x, y); break;
    case SCREEN_FX_DISCARD: Discard_Held(x, y); break;
    case SCREEN_FX_SPRINGS: Springs(x, y); break;
    case SCREEN_FX_QUEST_COMPLETED: Button_Sparkles(50, IMG_GREEN_STAR, IMG_WHITE_STAR, 70, -0.05f); break;
    case SCREEN_FX_JOURNAL_RISE: Button_Sparkles(40, IMG_BLAST, IMG_RED_STAR, 80, -0.04f); break;
    case SCREEN_FX_POP_SPARKS: Ring_Burst(x, y); break;
    case SCREEN_FX_BULLSEYE: Yellow_Sparks(10, x, y, 0.5f, 20, 100); break;
    case SCREEN_FX_BIG_BURST: Yellow_Sparks(100, x, y, 0.6f, 80, 20); break;
    default: Single_Kind(kind, x, y); break;
    }
    return 0;
}

int32_t TScreenFX::Draw() {
    for (auto it = List.begin(); it != List.end(); ++it) {
        TScreenFX& p = **it;
        ++p.Age;
        if (p.Age > p.Birth) {
            p.Yspeed += p.Gravity;
            p.X += p.Xspeed;
            p.Y += p.Yspeed;
            p.Alpha += p.Alpha_Tick;
            p.Rotation += p.Rotation_Tick;
            p.Scale += p.Scale_Tick;
            int32_t r = p.cR, g = p.cG, b = p.cB;
            if (p.cR == RANDOM_COLOUR) {
                b = Rand(COLOUR_MIN, COLOUR_MAX);
                g = Rand(COLOUR_MIN, COLOUR_MAX);
                r = Rand(COLOUR_MIN, COLOUR_MAX);
            }
            if (Drawer) Drawer(p, r, g, b);
        }
        if (p.Age >= p.Death || p.Scale <= 0.0f || p.Alpha <= 0.0f) List.Remove(it);
    }
    return 0;
}

void Set_Screen_FX_Drawer(TScreenFXDrawer drawer) {
    Drawer = drawer;
}

void Set_Screen_FX_Mouse(TScreenFXMouse mouse) {
    Mouse = mouse;
}

void Screen_FX_Mouse_Position(int32_t& x, int32_t& y) {
    if (Mouse) Mouse(x, y);
}

void Set_Screen_FX_Recorder(TScreenFXRecorder recorder) {
    Recorder = std::move(recorder);
}

void Reset_Screen_Effects() {
    TScreenFX::List.Clear();
    Recorder = nullptr;
}
