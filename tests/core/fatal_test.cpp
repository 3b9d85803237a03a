#include "core/fatal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(Fatal, ThrowsTFatalErrorKeepingTheMessage) {
    const std::string message = "Could not open \"data/entities.csv\"";
    try {
        Fatal(message);
        FAIL() << "Fatal returned";
    } catch (const TFatalError& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
    // Caught as any runtime error too, as main.cpp's last resort does.
    EXPECT_THROW(Fatal(""), std::runtime_error);
    try {
        Fatal("x");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "x");
    }
}

}  // namespace
