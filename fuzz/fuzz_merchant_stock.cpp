// The merchant readers over arbitrary bytes: the first byte chooses the reader. A table line is cut
// into exactly eleven columns whose numbers read without fault; a stock file is either refused
// with a reason or read into at most 79 items, every one of them usable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "items/merchant.h"
#include "model/item.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        std::string line;
        const std::string id = bytes.substr(0, bytes.size() % 5);
        if (Find_Merchant_Line(bytes, id, line) && line.find(id) == std::string::npos) std::abort();
        const TMerchantLine cut = Split_Merchant_Line(bytes);
        for (const std::string& column : cut.column)
            if (column.find(',') != std::string::npos || column.find('"') != std::string::npos) std::abort();
        (void)cut.Restock_Gold();
        (void)cut.Deal_Groups();
        (void)cut.Tier();
        return 0;
    }
    TMerchantStock stock;
    std::string why;
    const bool read = Read_Merchant_Stock(bytes, stock, false, why);
    if (read != why.empty()) std::abort();
    if (read && stock.items.size() > size_t(MERCHANT_STORED_SLOTS)) std::abort();
    for (const auto& item : stock.items)
        if (!item) std::abort();
    return 0;
}
