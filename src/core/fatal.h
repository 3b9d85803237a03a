// The one fatal error of the game: thrown where the game cannot go on (missing core files,
// folders that cannot be made), caught in main.cpp, shown, and turned into exit status 1.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

class TFatalError : public std::runtime_error {
public:
    explicit TFatalError(const std::string& message, std::string detail = {})
        : std::runtime_error(message), detail_(std::move(detail)) {}
    // What the player needs to mend it (the full path, the system's reason), written to standard
    // error after the message; the message itself keeps the game's own text.
    const std::string& Detail() const { return detail_; }

private:
    std::string detail_;
};

// The player's wish to end the program, thrown by End_Program and turned into exit status 0 by
// main.cpp after closing the window and the sound. Unwinding runs every destructor on the way,
// and nothing is saved. It is deliberately not a std::exception, so no handler for errors can
// swallow it; code that catches everything (catch (...)) must rethrow it.
class TQuitProgram {};

// Ends the program at once: throws TQuitProgram.
[[noreturn]] void End_Program();

// Throws TFatalError with the message and, optionally, its detail.
[[noreturn]] void Fatal(const std::string& message, const std::string& detail = {});
