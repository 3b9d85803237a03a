#include "core/fatal.h"

void Fatal(const std::string& message) {
    throw TFatalError(message);
}
