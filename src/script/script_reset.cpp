/*
 * Puts the script layer's globals back to their starting state: the story scene, story events,
 * conversation, text entry, narrative and screen fade, then the items layer below.
 */
#include "script/script_reset.h"

#include "items/items_reset.h"
#include "script/conversation_window.h"
#include "script/narrative.h"
#include "script/screen_fade.h"
#include "script/story_events.h"
#include "script/story_scene.h"
#include "script/text_entry.h"

void Reset_Script_Layer(TResetScope scope) {
    Reset_Story_Scene_Globals();
    Reset_Story_Event_Globals();
    Reset_Conversation_Globals();
    Reset_Text_Entry_Globals();
    Reset_Narrative_Globals();
    Reset_Screen_Fade();
    Reset_Items_Layer(scope);
}
