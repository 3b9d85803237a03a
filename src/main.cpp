// The program body.
#include <cstdio>
#include <exception>

#include <string>

#include "core/fatal.h"
#include "platform/notice.h"

namespace {

int Run() {
    return 0;
}

}  // namespace

int main() {
    try {
        return Run();
    } catch (const TFatalError& e) {
        plat::Notify(e.what(), true);
        return 1;
    } catch (const std::exception& e) {
        plat::Notify(std::string("Unexpected error: ") + e.what(), true);
        return 1;
    }
}
