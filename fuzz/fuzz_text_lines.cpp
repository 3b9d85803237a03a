// Text lines, binary values and whole-text decoding over arbitrary bytes: every read must stay
// inside the data, end, and leave the stream either good or Failed().
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // Lines until the end: every line is shorter than the input and holds no LF, CR or zero.
    {
        auto s = plat::MemoryStream(bytes);
        size_t lines = 0;
        while (!s->Eof()) {
            const std::string line = s->ReadLine();
            if (line.size() > size || line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
                std::abort();
            }
            if (++lines > size) std::abort();  // every line consumes at least one byte
        }
        if (s->Failed()) std::abort();
        s->ReadLine();
        if (!s->Failed()) std::abort();
    }

    // The binary reads, steered by the input itself, past the end as well.
    {
        auto s = plat::MemoryView(data, size);
        for (size_t i = 0; i < size + 4; ++i) {
            switch ((i < size ? data[i] : i) % 7) {
            case 0: s->ReadByte(); break;
            case 1: s->ReadShort(); break;
            case 2: s->ReadUShort(); break;
            case 3: s->ReadInt(); break;
            case 4: s->ReadFloat(); break;
            case 5: s->ReadLine(); break;
            default: {
                char buffer[13];
                s->ReadBytes(buffer, sizeof buffer);
                break;
            }
            }
        }
        s->Eof();
        s->Close();
    }

    // Whole-text decoding: the result never grows past four bytes per input byte pair (UTF-16)
    // or two per byte (Latin-1).
    const std::string text = plat::DecodeText(bytes);
    if (text.size() > 2 * size + 3) std::abort();
    return 0;
}
