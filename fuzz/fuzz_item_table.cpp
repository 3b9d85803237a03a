// The master item table reader over arbitrary bytes: a table either reads into slots 1 to
// TOTAL_ITEMS (at most 449, each an item, the rest empty) or is refused with the fatal error;
// nothing is written outside the table and no line is lost or invented.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/fatal.h"
#include "model/item.h"
#include "model/master_items.h"
#include "platform/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto in = plat::MemoryStream(bytes);
    try {
        Read_Master_Items(*in, "fuzz/general_items.csv");
    } catch (const TFatalError&) {
        return 0;  // a damaged table is refused: the expected outcome of bad input
    }
    if (TOTAL_ITEMS < 1 || TOTAL_ITEMS >= MASTER_ITEM_SLOTS) std::abort();
    // Every line makes one item: never more items than line ends plus one.
    size_t ends = 0;
    for (uint8_t b : bytes) ends += (b == '\n' || b == 0);
    if (static_cast<size_t>(TOTAL_ITEMS) > ends + 1) std::abort();
    if (!Master_Item[0] || Master_Item[0]->Quantity != 0) std::abort();
    for (int32_t k = 1; k < MASTER_ITEM_SLOTS; ++k) {
        if ((k <= TOTAL_ITEMS) != static_cast<bool>(Master_Item[k])) std::abort();
        if (k <= TOTAL_ITEMS) {
            const TItem& m = *Master_Item[k];
            if (m.Quantity != 1 || m.CondCurrent != m.CondMax) std::abort();
            if (m.Description.find('"') != std::string::npos) std::abort();
            if (!m.Script.empty() && m.Script < "3") std::abort();
        }
    }
    // Copies of any slot, inside the table or not, are made safely.
    const int32_t index = size ? static_cast<int32_t>(data[0]) * 2 - 10 : 0;
    auto copy = TItem::Copy_Master(index);
    if (!copy) std::abort();
    (void)copy->Group();
    (void)copy->Get_Damage_Type();
    return 0;
}
