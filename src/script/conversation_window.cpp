/*
 * Draws and runs one conversation page as a modal frame loop over the game screen, and handles the
 * dramatic cue. Open_Conversation_Page comes first: it refuses a page with no first line and,
 * while Drama_Cue is set, pauses the game's sounds and starts the cue. Run_Conversation_Page then
 * repeats slide, draw, hover and click on each frame until a response or END is chosen, and
 * End_Conversation_Sound resumes the paused sounds at the end. Response_Row_Tops is the single
 * source of row geometry, shared by the drawing, the hover test and the reach test that decides
 * whether END appears. A chooser set for tests replaces the frame loop with one call per page.
 */
#include "script/conversation_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/program_state.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/image.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "script/script_hooks.h"
#include "ui/pointer.h"
#include "ui/window_drawing.h"

// Open_Conversation_Page reads it before the first frame of Run_Conversation_Page clears it, so
// the cue starts only on the page that opens while the flag is set.
int32_t Drama_Cue = 0;

namespace {

// While set, Run_Conversation_Page calls it once per page instead of running frames; it is empty
// by default and after Reset_Conversation_Globals.
TConversationChooser g_chooser;

// The custom portrait is shown only at exactly this size.
constexpr int32_t CUSTOM_PORTRAIT_SIZE = 64;
constexpr int32_t PORTRAIT_CELL = 64;
// Offsets inside the window: statement, highlight, rule, marker and response text columns.
constexpr int32_t STATEMENT_X = 30;
constexpr int32_t HIGHLIGHT_X = 5;
constexpr int32_t RULE_X1 = 10;
constexpr int32_t RULE_X2 = 440;
constexpr int32_t MARKER_X = 18;
constexpr int32_t RESPONSE_X = 32;
constexpr int32_t ROW_TEXT_DOWN = 6;  // a row's marker and text stand this far below its top
constexpr int32_t PORTRAIT_INSET = 6;
constexpr int32_t NPC_PANEL_DOWN = 30;      // the partner's panel below the window's top
constexpr int32_t PLAYER_PANEL_DOWN = 300;  // the player's panel below the window's top
constexpr int32_t NAMEPLATE_UP = 30;
constexpr int32_t NAME_UP = 22;
constexpr int32_t END_BUTTON_UP = 60;  // the button's top above the window's bottom edge
constexpr int32_t END_TEXT_DOWN = 5;
constexpr float HIGHLIGHT_ALPHA = 0.6f;
constexpr float RULE_ALPHA = 0.3f;
constexpr int32_t TEXT_SHADE = 5;  // the texts' colour (5, 5, 5)

// The slide-in of the portraits and the name plate, once a frame.
void Slide(TConversation& talk) {
    // The integer truncation lets the offset reach exactly 0 and stop: 70, 64, 58, 53, ..., 1, 0.
    // The float plate offset only shrinks, 30, 27, 24.3, ...
    if (talk.Portrait_Slide > 0)
        talk.Portrait_Slide = int32_t(float(talk.Portrait_Slide) * CONVERSATION_PORTRAIT_DECAY);
    if (talk.Nameplate_Slide > 0) talk.Nameplate_Slide *= CONVERSATION_NAMEPLATE_DECAY;
}

// The partner says its idle line now and then.
void Idle_Voice(const TEntity& npc) {
    if (npc.SND_IDLE.empty()) return;
    if (Rand(1, CONVERSATION_IDLE_CHANCE) == 1) ADVANCED_SFX(npc.SND_IDLE, npc.Tile);
}

// The sounds paused for the cue play again once the cue has ended.
void Check_Cue(TConversation& talk) {
    // Sounds resume once the cue channel is gone or has stopped playing; on the frame right after
    // Open_Conversation_Page the cue is usually still playing, so they stay paused.
    if (talk.Sounds_Paused && !(talk.Cue_Channel && talk.Cue_Channel->Playing())) {
        talk.Sounds_Paused = false;
        if (Script_Hooks().resume_sound) Script_Hooks().resume_sound();
    }
}

void Draw_Panel(const TConversationImages& im, int32_t slide, int32_t y, int32_t frame,
                const std::shared_ptr<plat::Image>& portrait) {
    // The slide offset falls from 70 to 0, so the panel moves left from x 235 to x 165; after the
    // first Slide (70 to 64) it stands at 229.
    const int32_t x = CONVERSATION_WINDOW_X - CONVERSATION_PORTRAIT_SLIDE + slide;
    // The portrait goes 6 pixels inside the frame and is drawn first, so the frame lies over its
    // edges.
    Draw_Loaded(portrait, float(x + PORTRAIT_INSET), float(y + PORTRAIT_INSET), frame);
    Draw_Loaded(im.port_frame, float(x), float(y));
    // Shaded only when the frame loaded, since the shaded size comes from that picture.
    if (im.port_frame) GUI_SHADE(x, y, plat::ImageWidth(im.port_frame) - 1, plat::ImageHeight(im.port_frame) - 1);
}

// The speaker's panel, the name plate, the window background and the statement lines.
void Draw_Speaker(const TConversation& talk, const TConversationPage& page) {
    const TConversationImages& im = talk.images;
    const TEntity& npc = *talk.npc;
    const int32_t wx = CONVERSATION_WINDOW_X, wy = CONVERSATION_WINDOW_Y;
    const int32_t w = plat::ImageWidth(im.back);
    plat::SetColor(255, 255, 255);
    // A portrait number outside the strip draws no portrait (the frame still stands).
    const bool has_portrait = npc.Portrait >= 0 && npc.Portrait < CONVERSATION_PORTRAIT_FRAMES;
    // The partner's panel stands at y 110 and the player's at y 380; the player's portrait is
    // always cell 0.
    Draw_Panel(im, talk.Portrait_Slide, wy + NPC_PANEL_DOWN, npc.Portrait, has_portrait ? im.npc_portraits : nullptr);
    Draw_Panel(im, talk.Portrait_Slide, wy + PLAYER_PANEL_DOWN, 0, im.player_portrait);
    const float p = talk.Nameplate_Slide;
    // Centred on the window's width; y is 50 plus the plate offset, so the plate rises from 80 to
    // 50 as the offset decays from 30.
    Draw_Loaded(im.nameplate, float(wx + w / 2 - plat::ImageWidth(im.nameplate) / 2), float(wy - NAMEPLATE_UP) + p);
    plat::DrawText(npc.Name, float(wx + w / 2 - plat::TextWidth(npc.Name) / 2), float(wy - NAME_UP) + p);
    // Drawn after the panels and the plate, so the background covers whatever part of them
    // overlaps the window.
    Draw_Loaded(im.back, float(wx), float(wy));
    if (im.back) GUI_SHADE(wx, wy, w - 1, plat::ImageHeight(im.back) - 1);
    plat::SetColor(TEXT_SHADE, TEXT_SHADE, TEXT_SHADE);
    plat::SetImageFont(GameFont);
    const int32_t last = std::min(page.Response_Start - 1, PAGE_LINE_COUNT - 1);
    for (int32_t i = 1; i <= last; ++i)
        plat::DrawText(page.Line(i), float(wx + STATEMENT_X), float(wy + 20 + CONVERSATION_LINE_PITCH * i));
}

// The response rows with the highlight under the pointer, the markers, the texts, the rule and
// the window frame. Returns the hovered row.
int32_t Draw_Responses(const TConversation& talk, const TConversationStep& step, const TConversationPage& page) {
    const TConversationImages& im = talk.images;
    const int32_t wx = CONVERSATION_WINDOW_X;
    const int32_t w = plat::ImageWidth(im.back);
    // The same tops feed the highlight, the markers, the text and Hovered_Row, so what is lit is
    // what a click picks.
    const std::array<int32_t, 8> tops = Response_Row_Tops(page);
    const int32_t hovered = Pointer ? Hovered_Row(tops, w, Pointer->X, Pointer->Y) : 0;
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(HIGHLIGHT_ALPHA);
    // The highlight is the row's line count times 16 pixels high, inset 5 pixels on each side of
    // the window.
    if (hovered > 0)
        plat::DrawRect(float(wx + HIGHLIGHT_X), float(tops[size_t(hovered)]), float(w - 10),
                       float(CONVERSATION_LINE_PITCH * page.Response_Lines[size_t(hovered)]));
    plat::SetAlpha(1);
    // Markers only where a row begins: responses past the last row have no place.
    const int32_t markers = std::min(step.Response_Count, PAGE_RESPONSE_ROWS + 1);
    for (int32_t k = 1; k <= markers; ++k)
        Draw_Loaded(im.marker, float(wx + MARKER_X), float(tops[size_t(k)] + ROW_TEXT_DOWN), k == hovered ? 1 : 0);
    plat::SetColor(TEXT_SHADE, TEXT_SHADE, TEXT_SHADE);
    const int32_t last = std::min(page.Page_End, PAGE_LINE_COUNT - 1);
    // Response lines run from Response_Start to Page_End and are placed by their count m from the
    // first row's top, not by their page index.
    for (int32_t i = page.Response_Start, m = 0; i <= last; ++i, ++m)
        plat::DrawText(page.Line(i), float(wx + RESPONSE_X),
                       float(tops[1] + ROW_TEXT_DOWN + CONVERSATION_LINE_PITCH * m));
    // Two faint lines one pixel above and below a full-strength centre line make a soft
    // three-pixel rule along the top of the first row.
    plat::SetAlpha(RULE_ALPHA);
    plat::DrawLine(float(wx + RULE_X1), float(tops[1] - 1), float(wx + RULE_X2), float(tops[1] - 1));
    plat::DrawLine(float(wx + RULE_X1), float(tops[1] + 1), float(wx + RULE_X2), float(tops[1] + 1));
    plat::SetAlpha(1);
    plat::DrawLine(float(wx + RULE_X1), float(tops[1]), float(wx + RULE_X2), float(tops[1]));
    plat::SetColor(255, 255, 255);
    // The frame is drawn last, so it overlies every other part of the window.
    Draw_Loaded(im.frame, float(wx), float(CONVERSATION_WINDOW_Y));
    return hovered;
}

// The END button while the page offers no response.
void Draw_End_Button(const TConversation& talk) {
    const TConversationImages& im = talk.images;
    const int32_t w = plat::ImageWidth(im.back), h = plat::ImageHeight(im.back);
    const int32_t cx = CONVERSATION_WINDOW_X + w / 2;
    const int32_t top = CONVERSATION_WINDOW_Y + h - END_BUTTON_UP;
    // Cell 0 of the button strip, centred on the window and 60 pixels above its bottom edge, the
    // same rectangle End_Button_Hit tests.
    Draw_Loaded(im.buttons, float(cx - END_BUTTON_W / 2), float(top), 0);
    plat::SetColor(TEXT_SHADE, TEXT_SHADE, TEXT_SHADE);
    plat::DrawText("END", float(cx - plat::TextWidth("END") / 2), float(top + END_TEXT_DOWN));
}

// Whether END was pressed on this frame; it sounds when it is.
bool End_Pressed(const TConversation& talk) {
    const int32_t w = plat::ImageWidth(talk.images.back), h = plat::ImageHeight(talk.images.back);
    // A press counts only with M1 equal to 1 and the pointer inside the same rectangle
    // Draw_End_Button uses.
    if (!Pointer || Pointer->M1 != 1 || !End_Button_Hit(w, h, Pointer->X, Pointer->Y)) return false;
    SFX("SFX_Key_Punch");
    return true;
}

}  // namespace

std::shared_ptr<plat::Image> Player_Portrait_Image() {
    if (!Player) return nullptr;
    // Any stock number other than -1 returns its load result directly, null included, with no
    // fallback to the sex default.
    if (Player->Portrait != -1) return plat::LoadImage(GFXpath + "port" + std::to_string(Player->Portrait) + ".png");
    if (plat::FileType("mypic.png") != plat::FILETYPE_NONE) {
        auto mine = plat::LoadImage("mypic.png");
        // A custom picture of any other size falls through to the stock portrait for the hero's
        // sex.
        if (mine && plat::ImageWidth(mine) == CUSTOM_PORTRAIT_SIZE && plat::ImageHeight(mine) == CUSTOM_PORTRAIT_SIZE)
            return mine;
    }
    if (Player->Sex == 1) return plat::LoadImage(GFXpath + "port1.png");
    if (Player->Sex == 2) return plat::LoadImage(GFXpath + "port7.png");
    return nullptr;
}

std::array<int32_t, 8> Response_Row_Tops(const TConversationPage& page) {
    std::array<int32_t, 8> tops{};
    // With Response_Start 5 the value is max(174, 360) = 360; rows start lower than 360 only from
    // Response_Start 17 on (110 + 16 * 16 = 366).
    tops[1] = std::max(110 + CONVERSATION_LINE_PITCH * (page.Response_Start - 1), CONVERSATION_ROWS_TOP);
    for (size_t k = 1; k <= size_t(PAGE_RESPONSE_ROWS); ++k)
        tops[k + 1] = tops[k] + CONVERSATION_LINE_PITCH * page.Response_Lines[k];
    return tops;
}

int32_t Hovered_Row(const std::array<int32_t, 8>& tops, int32_t width, int32_t x, int32_t y) {
    // The bounds are strict: x equal to 235 or to 235 + width is outside.
    if (!(CONVERSATION_WINDOW_X < x && x < CONVERSATION_WINDOW_X + width)) return 0;
    int32_t hovered = 0;
    for (int32_t k = 1; k <= PAGE_RESPONSE_ROWS; ++k)
        if (tops[size_t(k)] < y && y < tops[size_t(k) + 1]) hovered = k;
    return hovered;
}

bool End_Button_Hit(int32_t width, int32_t height, int32_t x, int32_t y) {
    const int32_t cx = CONVERSATION_WINDOW_X + width / 2;
    const int32_t top = CONVERSATION_WINDOW_Y + height - END_BUTTON_UP;
    // The hit area is the 128 x 30 rectangle Draw_End_Button covers, without its edge pixels.
    return cx - END_BUTTON_W / 2 < x && x < cx + END_BUTTON_W / 2 && top < y && y < top + END_BUTTON_H;
}

TConversationImages Load_Conversation_Images() {
    TConversationImages im;
    im.back = Load_Window_Image("text_window_back.png", 0, 0, 0);
    im.frame = Load_Window_Image("text_window_frame.png", 0, 0, 0);
    // Two cells of 10 x 17, the resting and the lit marker that Draw_Responses chooses by hover.
    im.marker = Load_Window_Image("response_marker.png", RESPONSE_MARKER_W, RESPONSE_MARKER_H, 2);
    im.nameplate = Load_Window_Image("text_nameplate.png", 0, 0, 0);
    im.port_frame = Load_Window_Image("port_frame.png", 0, 0, 0);
    im.npc_portraits =
        Load_Window_Image("npc_portraits.png", PORTRAIT_CELL, PORTRAIT_CELL, CONVERSATION_PORTRAIT_FRAMES);
    im.buttons = Load_Window_Image("buttons.png", END_BUTTON_W, END_BUTTON_H, 2);
    // Loaded anew with each call, so a portrait changed between conversations shows in the next
    // one.
    im.player_portrait = Player_Portrait_Image();
    return im;
}

bool Responses_Within_Reach(const TConversationStep& step, const TConversationPage& page) {
    const int32_t rows = std::min(step.Response_Count, PAGE_RESPONSE_ROWS);
    const std::array<int32_t, 8> tops = Response_Row_Tops(page);
    for (int32_t k = 1; k <= rows; ++k) {
        const int32_t top = tops[size_t(k)];
        // Row k is reachable when y = top + 1 lies strictly inside it (at least 2 pixels high) and
        // is on the screen; a one-line row is 16 pixels high, so it passes unless it starts
        // off-screen.
        if (top + 1 < tops[size_t(k) + 1] && top + 1 < SCREEN_H) return true;
    }
    // With Response_Count 0 the loop never runs, so a page without responses is never within
    // reach.
    return false;
}

bool Page_Offers_End(const TConversation& talk, const TConversationStep& step, const TConversationPage& page) {
    // Either condition alone shows END, so a page whose responses the pointer cannot reach can
    // still be left.
    return talk.No_Responses != 0 || !Responses_Within_Reach(step, page);
}

int32_t Draw_Conversation_Window(const TConversation& talk, const TConversationStep& step,
                                 const TConversationPage& page) {
    Draw_Speaker(talk, page);
    const int32_t hovered = Draw_Responses(talk, step, page);
    if (Page_Offers_End(talk, step, page)) Draw_End_Button(talk);
    return hovered;
}

bool Open_Conversation_Page(TConversation& talk, const TConversationPage& page) {
    // An empty first display line means nothing to show, and the caller ends the conversation.
    if (page.Line(1).empty()) return false;
    if (Drama_Cue == 0) return true;
    // Sounds_Paused is set even with no pause hook, so Check_Cue and End_Conversation_Sound still
    // run the resume hook later.
    if (Script_Hooks().pause_sound) Script_Hooks().pause_sound();
    talk.Sounds_Paused = true;
    // A cue still playing from an earlier page stops before its channel is replaced.
    if (talk.Cue_Channel) talk.Cue_Channel->Stop();
    // A new channel and a freshly loaded sound for each cue; Cue_Channel keeps only the last one.
    talk.Cue_Channel = plat::AllocChannel();
    plat::PlaySound(plat::LoadSound(SNDpath + "2_dramatic_cue.wav", false), talk.Cue_Channel);
    return true;
}

int32_t Run_Conversation_Page(TConversation& talk, TConversationStep& step, const TConversationPage& page) {
    // The test path still slides, checks the cue and clears Drama_Cue, so its state advances as
    // one frame would, but nothing is drawn and no idle line sounds.
    if (g_chooser) {
        Slide(talk);
        Check_Cue(talk);
        Drama_Cue = 0;
        const int32_t pick = g_chooser(TConversationView{&talk, &step, &page});
        const int32_t rows = std::min(step.Response_Count, PAGE_RESPONSE_ROWS);
        // Only picks of rows shown with a height (1 to min(count, 6)) select a response; any other
        // value, 0 included, ends the page as END does.
        if (pick >= 1 && pick <= rows) {
            // Setting Current_Branch here makes the next Select_Dialogue_Step follow the chosen
            // response.
            talk.Current_Branch = step.Response_Branch[size_t(pick)];
            step.Choice_State = 1;
            return pick;
        }
        step.Choice_State = 2;
        return 0;
    }
    int32_t hovered = 0;
    // Computed once per page, since neither the page nor the response count changes inside the
    // loop.
    const bool offers_end = Page_Offers_End(talk, step, page);
    // The warning is printed only when responses exist but none can be reached.
    if (offers_end && talk.No_Responses == 0)
        std::fprintf(stderr,
                     "Conversation with %s: the statement pushes every response below the screen; END "
                     "leaves the page.\n",
                     talk.npc->Name.c_str());
    while (step.Choice_State == 0) {
        Slide(talk);
        Idle_Voice(*talk.npc);
        // The pointer is updated before drawing, so the hover and click tests use this frame's
        // position.
        if (Pointer) Pointer->UpdatePointer();
        // The game frame is drawn first, and the window goes over it.
        Draw_Game_Screen();
        Check_Cue(talk);
        Drama_Cue = 0;
        hovered = Draw_Conversation_Window(talk, step, page);
        if (Pointer && Pointer->M1 == 1 && hovered > 0) {
            talk.Current_Branch = step.Response_Branch[size_t(hovered)];
            step.Choice_State = 1;
        }
        // The END check follows the pick, so if both fire on one frame Choice_State ends at 2 and
        // 0 is returned.
        if (offers_end && End_Pressed(talk)) step.Choice_State = 2;
        Sys.Xflip();
    }
    // The returned row is the hover from the last frame, the one whose click ended the loop.
    return step.Choice_State == 1 ? hovered : 0;
}

void End_Conversation_Sound(TConversation& talk, bool stop_cue) {
    // Without stop_cue a playing cue keeps sounding after the conversation ends.
    if (stop_cue && talk.Cue_Channel) talk.Cue_Channel->Stop();
    if (!talk.Sounds_Paused) return;
    // The flag is cleared first, so a second call does not run the resume hook again.
    talk.Sounds_Paused = false;
    if (Script_Hooks().resume_sound) Script_Hooks().resume_sound();
}

void Set_Conversation_Chooser(TConversationChooser chooser) {
    g_chooser = std::move(chooser);
}

void Reset_Conversation_Globals() {
    Drama_Cue = 0;
    g_chooser = nullptr;
}
