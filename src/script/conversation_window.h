// The conversation window: the modal frame loop that shows one conversation page over the game
// frame (the two portraits sliding in, the name plate, the statement, the response rows and the
// END button), the pick, the dramatic cue, and the state of the whole conversation.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "script/conversation_page.h"
#include "script/conversation_step.h"
#include "script/dialogue_file.h"

// The cells of "response_marker.png" (at rest and lit), which the quest journal's quoted lines
// show too.
inline constexpr int32_t RESPONSE_MARKER_W = 10;
inline constexpr int32_t RESPONSE_MARKER_H = 17;

namespace plat {
class Channel;
class Image;
}  // namespace plat
class TEntity;

// Set by the script keyword "drama": the next conversation page shown pauses the game's sounds
// and plays the dramatic cue, and clears the flag on its first frame.
extern int32_t Drama_Cue;

// Fixed places of the window (screen pixels).
inline constexpr int32_t CONVERSATION_WINDOW_X = 235;
inline constexpr int32_t CONVERSATION_WINDOW_Y = 80;
inline constexpr int32_t CONVERSATION_PORTRAIT_SLIDE = 70;    // portraits start this far right
inline constexpr float CONVERSATION_NAMEPLATE_SLIDE = 30.0f;  // the plate starts this far down
inline constexpr float CONVERSATION_PORTRAIT_DECAY = 0.92f;
inline constexpr float CONVERSATION_NAMEPLATE_DECAY = 0.9f;
inline constexpr int32_t CONVERSATION_ROWS_TOP = 360;  // the response rows never start higher
inline constexpr int32_t CONVERSATION_LINE_PITCH = 16;
inline constexpr int32_t CONVERSATION_PORTRAIT_FRAMES = 60;  // frames of "npc_portraits.png"
inline constexpr int32_t CONVERSATION_IDLE_CHANCE = 600;     // one frame in this many speaks
inline constexpr int32_t END_BUTTON_W = 128;
inline constexpr int32_t END_BUTTON_H = 30;

// The window's pictures, loaded anew for every conversation; a missing one is not drawn.
struct TConversationImages {
    std::shared_ptr<plat::Image> back, frame, marker, nameplate, port_frame, npc_portraits, buttons;
    std::shared_ptr<plat::Image> player_portrait;
};

// The state of one conversation, from its set-up to its end.
struct TConversation {
    std::shared_ptr<TEntity> npc;  // the partner, held while the conversation runs
    std::vector<TBranch> Branch_List;
    int32_t Current_Branch = 0;
    int32_t No_Responses = 0;
    float Nameplate_Slide = CONVERSATION_NAMEPLATE_SLIDE;
    int32_t Portrait_Slide = CONVERSATION_PORTRAIT_SLIDE;
    std::shared_ptr<plat::Channel> Cue_Channel;  // the last dramatic cue of this conversation
    bool Sounds_Paused = false;                  // the game's sounds wait for the cue to end
    TConversationImages images;
};

// The tops of the response rows 1 to 7 (entry 0 unused): the first below the statement but never
// above CONVERSATION_ROWS_TOP, each next one the row's lines further down.
std::array<int32_t, 8> Response_Row_Tops(const TConversationPage& page);
// The response row (1 to 6) strictly inside which the pointer lies, within the window's column
// (strictly between its left and right edges, the window `width` wide); 0 for none.
int32_t Hovered_Row(const std::array<int32_t, 8>& tops, int32_t width, int32_t x, int32_t y);
// Whether the pointer lies strictly inside the END button of a window `width` x `height`.
bool End_Button_Hit(int32_t width, int32_t height, int32_t x, int32_t y);

// Whether the pointer can reach a response row of the page: some row has a pixel line strictly
// inside it on the screen. A statement long enough pushes every row below the screen.
bool Responses_Within_Reach(const TConversationStep& step, const TConversationPage& page);
// Whether the page shows END and takes a press on it: a page without responses, and a page whose
// responses the pointer cannot reach, so that the conversation can always be left.
bool Page_Offers_End(const TConversation& talk, const TConversationStep& step, const TConversationPage& page);

// Loads the window's pictures and the player's portrait.
TConversationImages Load_Conversation_Images();

// Draws the window over the game frame: the portraits, the name plate, the statement, the
// response rows with the highlight under the pointer and, on a page that offers it, the END
// button. Returns the row under the pointer (0 none).
int32_t Draw_Conversation_Window(const TConversation& talk, const TConversationStep& step,
                                 const TConversationPage& page);

// The page start: true when the page is shown (its first line holds text); then a pending
// dramatic cue starts. False ends the conversation.
bool Open_Conversation_Page(TConversation& talk, const TConversationPage& page);
// Runs the page's frames until the player picks a response (step.Choice_State 1, the picked
// row returned) or presses END where the page offers it (Choice_State 2, 0 returned).
int32_t Run_Conversation_Page(TConversation& talk, TConversationStep& step, const TConversationPage& page);
// The end of the conversation by any path: with `stop_cue` the cue channel is stopped; the
// sounds paused for a cue play again.
void End_Conversation_Sound(TConversation& talk, bool stop_cue);

// What a test sees of one page in place of its frames, and the row it picks (1 to the number of
// responses shown) or 0 for END.
struct TConversationView {
    TConversation* talk;
    const TConversationStep* step;
    const TConversationPage* page;
};
using TConversationChooser = std::function<int32_t(const TConversationView& view)>;
// Replaces the frames of every page by the chooser; an empty function brings the frames back.
void Set_Conversation_Chooser(TConversationChooser chooser);

// The hero's portrait: "port<N>.png" of the graphics folder for a stock portrait N; for the
// custom one (-1) "mypic.png" of the working folder when it is a 64 x 64 picture, else the stock
// portrait of the hero's sex (1 and 7). Null without a hero or a picture.
std::shared_ptr<plat::Image> Player_Portrait_Image();

// Drama_Cue back to 0 and the chooser dropped.
void Reset_Conversation_Globals();
