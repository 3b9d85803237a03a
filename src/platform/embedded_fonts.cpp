#include "platform/embedded_fonts.h"

#include <cstdint>

#include "platform/resources.h"

// The font files are assembled into read-only data as they are (nothing is converted at build
// time). QUENDRITH_ASSETS_DIR is the source tree's assets folder, set by the build; the build
// also recompiles this file when a font changes. Each font gets a start label and a 64-bit
// length word. ELF targets only (the symbols carry no leading underscore).
#ifndef QUENDRITH_ASSETS_DIR
#error "QUENDRITH_ASSETS_DIR must name the assets folder"
#endif

#define QUENDRITH_EMBED_FONT(symbol, file)                       \
    asm(".pushsection .rodata.quendrith_fonts,\"a\",@progbits\n" \
        ".balign 16\n"                                           \
        ".globl " #symbol                                        \
        "\n"                                                     \
        ".hidden " #symbol                                       \
        "\n"                                                     \
        ".type " #symbol ",@object\n" #symbol                    \
        ":\n"                                                    \
        ".incbin \"" QUENDRITH_ASSETS_DIR "/fonts/" file         \
        "\"\n"                                                   \
        "1:\n"                                                   \
        ".size " #symbol ", 1b - " #symbol                       \
        "\n"                                                     \
        ".balign 8\n"                                            \
        ".globl " #symbol                                        \
        "_size\n"                                                \
        ".hidden " #symbol                                       \
        "_size\n"                                                \
        ".type " #symbol "_size,@object\n" #symbol               \
        "_size:\n"                                               \
        ".quad 1b - " #symbol                                    \
        "\n"                                                     \
        ".size " #symbol                                         \
        "_size, 8\n"                                             \
        ".popsection\n");                                        \
    extern "C" const uint8_t symbol[];                           \
    extern "C" const uint64_t symbol##_size;

QUENDRITH_EMBED_FONT(quendrith_font_smallfont, "smallfont.ttf")
QUENDRITH_EMBED_FONT(quendrith_font_celtic, "celtic.ttf")
QUENDRITH_EMBED_FONT(quendrith_font_kelt, "kelt.ttf")
QUENDRITH_EMBED_FONT(quendrith_font_tw, "tw.ttf")
QUENDRITH_EMBED_FONT(quendrith_font_unifont, "unifont.ttf")

namespace plat {

void RegisterEmbeddedFonts() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The order the game registers them in.
    RegisterResource("resources/smallfont.ttf", quendrith_font_smallfont, quendrith_font_smallfont_size);
    RegisterResource("resources/celtic.ttf", quendrith_font_celtic, quendrith_font_celtic_size);
    RegisterResource("resources/kelt.ttf", quendrith_font_kelt, quendrith_font_kelt_size);
    RegisterResource("resources/tw.ttf", quendrith_font_tw, quendrith_font_tw_size);
    RegisterResource("resources/unifont.ttf", quendrith_font_unifont, quendrith_font_unifont_size);
}

}  // namespace plat
