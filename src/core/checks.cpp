#include "core/checks.h"

#include <cstdio>

namespace {

bool Plain_Name_Char(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '_' || c == '-' || c == '.';
}

// The name as it can be shown on one line: bytes outside printable ASCII become \xNN.
std::string Printable(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}

}  // namespace

bool Plain_File_Name(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (!Plain_Name_Char(c)) return false;
    return true;
}

int32_t Damaged_Text_At(const std::string& line, std::string* why) {
    for (size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f) {
            if (why) *why = "it holds the byte " + Printable(std::string(1, char(c))) + ", which is not text";
            return int32_t(i);
        }
    }
    return -1;
}

bool Safe_File_Name(const std::string& name, const char* where) {
    const bool ok = Plain_File_Name(name);
    if (!ok) {
        std::fprintf(stderr, "Refused file name \"%s\" in %s\n", Printable(name).c_str(),
                     where && *where ? where : "(unknown)");
    }
    return ok;
}
