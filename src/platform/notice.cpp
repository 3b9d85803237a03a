#include "platform/notice.h"

#include <cstdio>

namespace plat {

void Notify(const std::string& text, bool serious) {
    std::fprintf(stderr, "%s%s\n", serious ? "ERROR: " : "", text.c_str());
    std::fflush(stderr);
}

}  // namespace plat
