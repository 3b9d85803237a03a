// The main of every test program. It sets the environment that tests need whatever runs them
// (CTest, a shell, a debugger): no sound device, no display, no shader cache in the home folder,
// a per-user data folder of its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/audio.h"

extern "C" {
// Sanitizer options built into the test programs, so no environment is needed for them.
const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
// Leaks inside system libraries (display and sound drivers) are not ours to fix; list them here
// with the reason when one shows up.
const char* __lsan_default_suppressions() { return ""; }
}

int main(int argc, char** argv) {
    // Values set from outside win (0: do not overwrite).
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    testing::InitGoogleTest(&argc, argv);
    // The game makes its saved-games folders in the per-user data folder: tests (and the
    // programs they start) get a folder of their own, never the real one.
    const std::filesystem::path user_data =
        std::filesystem::path(testing::TempDir()) / ("quendrith_userdata_" + std::to_string(getpid()));
    std::error_code ec;
    std::filesystem::create_directories(user_data, ec);
    setenv("XDG_DATA_HOME", user_data.c_str(), 1);
    const int status = RUN_ALL_TESTS();
    // Rules under test play sounds (on the silent device); close it before the program ends.
    plat::ShutdownAudio();
    std::filesystem::remove_all(user_data, ec);
    return status;
}
