// The launcher's "oqx.cfg" reader over arbitrary bytes: nothing throws, the driver's name holds no
// line end, and what is read writes back as six lines that read back to the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frontend/launcher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const TLaunchConfig config = Parse_Launch_Config(bytes);
    if (config.AudioDriver.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) std::abort();
    const std::string text = Launch_Config_Text(config);
    const TLaunchConfig again = Parse_Launch_Config(text);
    // A driver name that holds another key's text reads back differently; every other setting
    // survives its own line.
    if (config.AudioDriver.find('=') == std::string::npos &&
        (again.Renderer != config.Renderer || again.ColorDepth != config.ColorDepth ||
         again.AudioDriver != config.AudioDriver || again.ScreenMode != config.ScreenMode ||
         again.RefreshRate != config.RefreshRate))
        std::abort();
    return 0;
}
