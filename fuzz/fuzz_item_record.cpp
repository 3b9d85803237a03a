// The item record reader over arbitrary bytes: a record is either refused (-1) or read into an
// item whose fields lie within the record's widths; such an item writes a record that reads back
// to the same item and writes the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/item.h"
#include "platform/stream.h"

namespace {

// A stream that keeps what is written in memory.
class StringWriter final : public plat::Stream {
public:
    std::string bytes;
    bool Close() override { return !failed_; }

protected:
    bool Refill() override { return false; }
    size_t RawWrite(const void* data, size_t size) override {
        bytes.append(static_cast<const char*>(data), size);
        return size;
    }
};

std::string Record(const TItem& item) {
    StringWriter w;
    item.Save_Item(w);
    if (!w.Close()) std::abort();
    return w.bytes;
}

bool Within(int32_t v, int32_t lo, int32_t hi) {
    return v >= lo && v <= hi;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto in = plat::MemoryView(data, size);
    TItem item;
    const int32_t r = item.Load_Item(*in);
    if (r != 0) {
        if (r != -1) std::abort();
        return 0;
    }
    for (int32_t byte : {item.Item_Category, item.Quest, item.Skill_Req, item.MaterialType, item.Rarity,
                         item.Combinable, item.Base_Damage, item.Base_AR, item.Bonus[0], item.Bonus[1], item.Bonus[2],
                         item.Spell_Power, item.Projectile})
        if (!Within(byte, 0, 255)) std::abort();
    for (int32_t word : {item.CondMax, item.CondCurrent, item.Icon, item.Value, item.Quantity})
        if (!Within(word, 0, ITEM_SHORT_MAX)) std::abort();
    if (!Within(item.BonusVal[0], -128, 127) || !Within(item.BonusVal[1], -128, 127)) std::abort();
    if (item.GFXEffect != 0) std::abort();

    const std::string once = Record(item);
    auto again = plat::MemoryStream(once);
    TItem back;
    if (back.Load_Item(*again) != 0 || !again->Eof()) std::abort();
    if (Record(back) != once) std::abort();
    return 0;
}
