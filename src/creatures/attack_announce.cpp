// The announcement of an attack: a verb that fits the damage type, and the line that names the
// attacker, the defender and the chance to hit.
#include "creatures/attack.h"

#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "model/entity.h"
#include "resources/qx_consts.h"

namespace {

// An attack that cannot miss: it is neither announced nor rolled.
bool Is_Auto_Hit(const TAttack& a) {
    return a.DamageType == DAMAGE_PLASMA || a.Attacker->SkillFeat != 0 ||
           a.Defender->SkillFeat == FEAT_MASTERFUL_RIPOSTE || (a.Attacker->ID == 0 && Sys.GodMode != 0);
}

}  // namespace

void Attack_Choose_Verb(TAttack& a) {
    const char* first = nullptr;
    const char* second = nullptr;
    switch (a.DamageType) {
    case DAMAGE_ARROW:
        first = " fires upon ";
        second = " shoots ";
        break;
    case DAMAGE_BLUDGEON:
        first = " smashes ";
        second = " pummels ";
        break;
    case DAMAGE_CLEAVE:
        first = " cleaves ";
        second = " hacks ";
        break;
    case DAMAGE_PIERCE:
        first = " assails ";
        second = " attacks ";
        break;
    case DAMAGE_SLASH:
        first = " slashes ";
        second = " chops ";
        break;
    case DAMAGE_FIRE:
        first = " blasts ";
        second = " scorches ";
        break;
    case DAMAGE_ELECTRIC:
        first = " zaps ";
        second = " electrocutes ";
        break;
    case DAMAGE_MAGICK:
        first = " attacks ";
        second = " assults ";
        break;
    case DAMAGE_BITE:
        first = " gnashes ";
        second = " bites ";
        break;
    case DAMAGE_GORE:
        first = " gores ";
        second = " thrusts at ";
        break;
    default: a.Verb = " attacks "; return;  // no draw for the other types
    }
    // Drawn for every attack that gets here, even one whose line is never written.
    a.Verb = Rand(1, 2) == 1 ? first : second;
}

void Attack_Announce(TAttack& a) {
    if (Is_Auto_Hit(a)) return;
    std::string verb = a.Verb;
    if (a.Defender->ID > 0 && a.Defender->ID < 100) verb += "a ";
    if (a.FarFight != 0) return;
    Add_Message(a.Attacker->Name + verb + a.Defender->Name + ", ToHit probability [" + std::to_string(a.ToHit) + "%]",
                a.MsgColor);
}
