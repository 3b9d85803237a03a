/*
 * Keeps the playing tips as a fixed table of string literals and shows them in a loop of message
 * boxes. Tip_Text turns a 1-based tip number into a table entry. Display_Tip works from the number
 * kept in Sys.TipCount and advances it before each box, so the position lasts between calls and
 * each call resumes after the last tip shown. The loop runs until the player gives any answer
 * other than the Next Tip button.
 */
#include "script/display_tip.h"

#include <array>

#include "core/system.h"
#include "resources/tw_framework.h"
#include "ui/message_box.h"

namespace {

// MSGBox's return value is compared with this alone, so Exit, Escape or any other answer ends the
// tip loop.
constexpr int32_t TIP_NEXT = 1;  // the box's answer for "Next Tip"

// Every tip opens with the heading on a line of its own, drawn light blue.
#define TIP_HEADING "*Helpful *playing *tip: |"

// Each element is the heading macro followed by adjacent literals, which the compiler joins into
// one string, so entry k-1 holds tip k. A list with more entries than TIP_COUNT does not compile.
constexpr std::array<const char*, TIP_COUNT> Tips = {
    TIP_HEADING
    "You can go almost anywhere in Orvelian from the start of the game. If you've wandered into an "
    "area that is too difficult for you, turn back! Build your character up by completing easier "
    "quests until you are ready to proceed.",
    TIP_HEADING
    "Inside your Quest Journal are tasks (quests) for you to do. Quests with a &STAR next to them "
    "will guide you through the game's main storyline. If you are stumped following the main "
    "storyline, you may find clues by working on a secondary quest.",
    TIP_HEADING
    "Orvelian's game world operates on &Turns. Nothing happens until you take a step or perform an "
    "action. Learn to use this to your advantage!",
    TIP_HEADING "Torches on walls can be taken, so don't get caught in the dark without any extras!",
    TIP_HEADING
    "Click on the Automap window to see the locations you can Quick Travel to. To activate each "
    "location, you must travel there and &touch the local marker for that area. After that, you "
    "can Quick Travel back so long as you are not in a dungeon or with enemies nearby.",
    TIP_HEADING
    "Wearing a piece of armor without being skilled in the appropriate category still gives you "
    "some physical protection, but it reduces your ToHit accuracy and the defense bonuses you may "
    "have acquired through your ^Dexterity and ^Speed.",
    TIP_HEADING
    "The &3rd &mouse &button or the &W key will enable Walk Lock. Your character will walk in the "
    "direction of the cursor arrow until you press any key.",
    TIP_HEADING
    "You'll notice that all weapons and armor in the game are made of different kinds of metal. Soft "
    "metals, like copper, wear out much more quickly than harder metals, like iron.",
    TIP_HEADING
    "When you discover a locked object, any keys on your Key Ring are tried on the lock. If you have "
    "the proper key, the lock will release automatically. If you have lockpicks in your inventory, "
    "you will be given the option to pick the lock.",
    TIP_HEADING
    "Hold down the &Left &Shift button while left-clicking on a highlighted object to bash it with "
    "your currently held weapon. It's just another way to open locked chests and doors!",
    TIP_HEADING
    "To cast a &Readied &Spell you must &Right-Click the target. Mac users with one mouse button can "
    "hold down the &Left &Control button while clicking.",
    TIP_HEADING
    "Even the best Mage can't rely on Magick all the time. Consider a minor skill using a melee "
    "weapon for when your magick fails you.",
    TIP_HEADING
    "You can click on the Status Icons in the status window to get more information on which "
    "effects are currently active on your character.",
    TIP_HEADING
    "Demon Oil is a multi-purpose tool...you can injure enemies with it, create barriers of fire, or "
    "use it to destroy doors and chests!",
    TIP_HEADING
    "To rid yourself of an inventory item, you can pick it up from your inventory and drop it into "
    "the game window. However, you can also save items by placing them in chests. They will be safe "
    "until you return to retrieve them.",
    TIP_HEADING
    "Bashing objects is very hard on your weapons. Anytime you bash an object you wear down your "
    "weapon just a bit. Always select the most appropriate weapon for the job.",
    TIP_HEADING
    "To make ^Hide ^in ^Shadows more effective, stay next to a wall or in a corner surrounded by "
    "several walls; this will increase the effect of the Skill. Being surrounded by many trees, "
    "especially at night, will also increase the effect of the Skill dramatically.",
    TIP_HEADING
    "&Mana &Points recover more quickly than &Hit &Points, but if you depend on spells for your "
    "survival it's smart to keep a few Mana Potions on hand for instant mana rejuvenation.",
    TIP_HEADING
    "Press the &Tab key to display the tactical grid and highlight enemies that may be hidden behind "
    "walls.",
    TIP_HEADING
    "A switch can be flipped at a distance by throwing something at it, or hitting it with a spell "
    "that can damage objects. Remember, this is the same as bashing, so hold down the &Left &Shift "
    "key to target it.",
    TIP_HEADING
    "Water skins can be refilled at most wells and fountains. Just click on the well and all water "
    "skins in your inventory will be filled automatically.",
};

#undef TIP_HEADING

}  // namespace

// Shifts the 1-based number to the table's 0-based index: tip 1 is Tips[0] and tip 21 is Tips[20].
std::string Tip_Text(int32_t number) {
    // The range is checked before the cast, because number 0 would otherwise become size_t(-1) and
    // index far outside the table.
    if (number < 1 || number > TIP_COUNT) return std::string();
    // Builds a new std::string from the literal, so the caller holds its own copy.
    return Tips[size_t(number - 1)];
}

// Blocks until the player leaves the loop of boxes; the return value is always 0.
int32_t Display_Tip() {
    // The F4 press must not answer the box.
    FlushAll();
    for (;;) {
        // Wraps with a comparison rather than a modulo. A count of 21, or anything larger, becomes
        // 1; a count of 0, before any tip has been shown, becomes 1; a count of 5 becomes 6.
        Sys.TipCount = Sys.TipCount >= TIP_COUNT ? 1 : Sys.TipCount + 1;
        // The count is left on the tip just shown, so the next call to Display_Tip opens at the
        // one after it.
        if (MSGBox(Tip_Text(Sys.TipCount), "Next Tip", "Exit") != TIP_NEXT) return 0;
    }
}
