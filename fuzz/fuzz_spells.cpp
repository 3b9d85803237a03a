// The spell table reader over arbitrary bytes: a table either reads into slots 0 to 48, each
// holding a record, or is refused with the fatal error; no line becomes more than one spell, no
// name keeps a double quote, and every slot's skill and mana at any level are answered safely.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/fatal.h"
#include "model/spell.h"
#include "platform/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto in = plat::MemoryStream(bytes);
    std::vector<std::string> notes;
    try {
        Read_Spell_Table(*in, "fuzz/spells.csv", notes);
    } catch (const TFatalError&) {
        return 0;  // a damaged table is refused: the expected outcome of bad input
    }
    // The header and the spells: one per line end, plus a last line without one.
    size_t ends = 0;
    for (uint8_t b : bytes) ends += (b == '\n' || b == 0);
    int32_t named = 0;
    for (int32_t k = 0; k < SYS_SPELL_SIZE; ++k) {
        const auto& spell = Master_Spell[static_cast<size_t>(k)];
        if (!spell) std::abort();
        if (spell->Name.find('"') != std::string::npos || spell->Name.find(',') != std::string::npos) std::abort();
        if (spell->Level != 0 || spell->Failure != 0 || spell->Target_Tile != 0) std::abort();
        if (!spell->Name.empty()) ++named;
        for (int32_t level : {-1, 0, 1, 6, 7, INT32_MAX, INT32_MIN}) {
            const int32_t req = spell->Skill_Req(level);
            if (req < 1 || req > 31) std::abort();
            (void)spell->Mana_Cost(level);
        }
        // "Portal Set" and "Portal Recall" are looked up as "Portal", which the table may lack.
        if (!spell->Name.empty() && spell->Name != "Portal Set" && spell->Name != "Portal Recall") {
            auto copy = TSpell::Fetch_Spell(spell->Name, 3);
            if (k > 0 && (!copy || copy->Level != 3 || copy == spell)) std::abort();
        }
    }
    if (Master_Spell[0]->Name != "" || static_cast<size_t>(named) > ends) std::abort();
    return 0;
}
