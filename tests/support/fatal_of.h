// Catching the fatal error of a call, for tests that check what a fatal error says.
#pragma once

#include <string>

#include "core/fatal.h"

// The message of the fatal error that `f` ends with; empty when it returns.
template <typename F>
std::string FatalOf(F f) {
    try {
        f();
    } catch (const TFatalError& e) {
        return e.what();
    }
    return {};
}
