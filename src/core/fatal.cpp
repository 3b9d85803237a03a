/*
 * Turns a fatal error and the player's wish to quit into exceptions for main to catch.
 */
#include "core/fatal.h"

void Fatal(const std::string& message, const std::string& detail) {
    throw TFatalError(message, detail);
}

void End_Program() {
    throw TQuitProgram();
}
