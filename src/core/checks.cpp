/*
 * Vets names and text taken from data. Plain_File_Name and Safe_File_Name test a file name against
 * a fixed character set. Damaged_Text_At and Text_File_Fault find the first byte that is not text.
 * Read_Data_Text and Read_Language_Text load a file and refuse it through Report_Data_Fault when
 * the read or the text check fails.
 */
#include "core/checks.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "platform/files.h"
#include "resources/tw_framework.h"

namespace {

bool Plain_Name_Char(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
           c == '-' || c == '.';
}

// The name as it can be shown on one line: bytes outside printable ASCII become \xNN.
std::string Printable(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        // Backslash is escaped too, so a name holding the literal text \x41 shows as \x5Cx41 and
        // cannot be mistaken for an escaped byte.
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
    // ".." is refused anywhere in the name, so "a..b" fails as well as "..". No separate "/" or
    // "\" test is needed because Plain_Name_Char rejects both.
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

std::string Text_File_Fault(const std::string& text, bool zero_ends_line) {
    if (text.empty()) return "it is empty";
    std::string split = text;
    // Undecoded text is read by a line reader that also ends lines at zero bytes, so zeros become
    // line feeds here to split the lines that way; otherwise each zero would count as damage.
    if (zero_ends_line) std::replace(split.begin(), split.end(), '\0', '\n');
    const std::vector<std::string> lines = TextBlockToLines(split);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string why;
        if (Damaged_Text_At(lines[i], &why) >= 0) return "line " + std::to_string(i + 1) + ": " + why;
    }
    return "";
}

bool Read_Data_Text(const std::string& path, plat::DataKind kind, const char* what, bool decode, std::string& text) {
    std::string why;
    const bool read = decode ? plat::LoadText(path, text, kind, &why) : plat::LoadBytes(path, text, kind, &why);
    if (!read) {
        Report_Data_Fault(File_Fault(std::string("Cannot read the ") + what, path, why));
        return false;
    }
    why = Text_File_Fault(text, !decode);
    if (why.empty()) return true;
    // The text is emptied so that a refused file leaves the caller nothing to use.
    text.clear();
    Report_Data_Fault(File_Fault(std::string("Damaged ") + what, path, why));
    return false;
}

bool Read_Language_Text(const std::string& file, const std::string& language, const std::string& app_folder,
                        const char* what, std::string& text) {
    // A language that is not a plain name, such as "../x", skips its folder and reads from
    // DATpath. A language file that exists but fails Read_Data_Text is reported and then also
    // falls through to DATpath.
    if (language != "english" && (language.empty() || Plain_File_Name(language))) {
        const std::string own = app_folder + "/" + language + "/" + file;
        if (plat::FileType(own) != plat::FILETYPE_NONE && Read_Data_Text(own, plat::DataKind::Text, what, true, text))
            return true;
    }
    return Read_Data_Text(DATpath + file, plat::DataKind::Text, what, true, text);
}

bool Safe_File_Name(const std::string& name, const char* where) {
    const bool ok = Plain_File_Name(name);
    if (!ok) {
        std::fprintf(stderr, "Refused file name \"%s\" in %s\n", Printable(name).c_str(),
                     where && *where ? where : "(unknown)");
    }
    return ok;
}
