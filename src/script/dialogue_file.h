// Dialogue files: one text file per character that holds conversations, in records of 14 lines,
// one record per branch of the conversation tree, and the look-up of a character's file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TEntity;

// One branch of a conversation: the player's line that leads to it (Response), the character's
// answer while it is the current branch (Statement), the node it is offered in (NODE_ID), the
// node offered after it (Child_Node; -n continues at branch n), the gates on quests and items,
// and the script run when it is picked.
struct TBranch {
    int32_t BRANCH_ID = 0;
    int32_t NODE_ID = 0;
    std::string Response;
    std::string Statement;
    int32_t Child_Node = 0;
    int32_t QuestNum_Req = 0;
    int32_t QuestLev_Req = 0;
    int32_t QuestNum_Deny = 0;
    int32_t QuestLev_Deny = 0;
    std::string Item_Req;
    std::string Script;
};

// Lines per record; the last record may stop after its eleventh (the last three are ignored).
inline constexpr size_t DIALOGUE_RECORD_LINES = 14;
inline constexpr size_t DIALOGUE_FIELD_LINES = 11;

// The branches of a dialogue file's lines, one per record of 14 lines in file order. The first
// record is always made, so even no lines give one branch. A line past the last reads as empty:
// empty text, the number 0.
std::vector<TBranch> Dialogue_Branches(const std::vector<std::string>& lines);

// The whole text of a dialogue, narrative or book file (byte-order mark chosen encoding, as
// UTF-8); `kind` names the file in messages as the caller knows it ("dialogue", "narrative",
// "book"). Missing (or a folder): false, silently. False too when it cannot be read or is larger
// than a text file may be (DataKind::Text's limit, files.h: reported on standard error and in the
// log in one line with the file and the reason) or holds bytes that no text holds (a damaged file:
// reported the same way, naming the file and the line). A refused file counts as missing.
bool Read_Dialogue_File(const std::string& path, std::string& text, const std::string& kind);

// The file name of a character's dialogue: its name with every blank made "_" and every ASCII
// letter lower case, then ".txt" ("Old Miner" gives "old_miner.txt").
std::string Dialogue_File_Name(const std::string& name);

// Looks up and reads the character's dialogue file: with Language "english" only DATpath + the
// name-based file; with any other language first that file in the language folder, then in
// DATpath; failing those DATpath + ID + ".txt". A name that is no plain file name is refused (and
// reported) and counts as missing. True, with the file's text, for the first file that reads.
// When `present` is given it tells whether anything stood under one of the names looked up, so
// that a file that is there but could not be read can be told from no file at all.
bool Find_Dialogue_File(const TEntity& npc, std::string& text, bool* present = nullptr);
