// The one fatal error of the game: thrown where the game cannot go on (missing core files,
// folders that cannot be made), caught in main.cpp, shown, and turned into exit status 1.
#pragma once

#include <stdexcept>
#include <string>

class TFatalError : public std::runtime_error {
public:
    explicit TFatalError(const std::string& message) : std::runtime_error(message) {}
};

// Throws TFatalError with the message.
[[noreturn]] void Fatal(const std::string& message);
