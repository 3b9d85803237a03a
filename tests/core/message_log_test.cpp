#include "core/message_log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(AddMessage, NewestFirstInTheColourOfItsCode) {
    Reset_Message_Log_Globals();
    const int32_t colours[][4] = {{1, 250, 180, 120}, {2, 250, 100, 100}, {3, 160, 160, 260},
                                  {4, 150, 250, 150}, {5, 222, 222, 222}, {6, 120, 120, 120},
                                  {7, 200, 90, 180},  {0, 0, 0, 0},       {8, 0, 0, 0}};
    for (const auto& c : colours) {
        EXPECT_EQ(Add_Message("line " + std::to_string(c[0]), c[0]), 0);
        const auto line = Message_List.First();
        EXPECT_EQ(line->TextLine, "line " + std::to_string(c[0]));
        EXPECT_EQ(line->mR, c[1]);
        EXPECT_EQ(line->mG, c[2]);
        EXPECT_EQ(line->mB, c[3]);
    }
    EXPECT_EQ(Message_List.Count(), 9);
    Reset_Message_Log_Globals();
}

}  // namespace
