// What the runs to the story's end share: the sample game with a hero too tough to fall in the
// final battle, the working folder marked as the game's own (the end of the game empties it, as
// the game marks it at its first start) and the sample world's music folder for the ending's
// tunes, given back afterwards.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "core/config_file.h"
#include "core/program_state.h"
#include "model/entity.h"
#include "support/sample_game.h"
#include "world/map_cells.h"

class EndingGame : public SampleGame {
protected:
    explicit EndingGame(const char* folder) : SampleGame(folder) {}

    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        Player->MAX_HP = Player->Current_HP = kEndingHeroHP;
        std::ofstream(work_.path() / SAVE_FOLDER_MARK) << "Quendrith saved games\n";
        saved_music_ = MUSpath;
        MUSpath = std::string(QUENDRITH_FILES_DIR) + "/music/";
    }
    void TearDown() override {
        MUSpath = saved_music_;
        SampleGame::TearDown();
    }

    // The zone's object record with this description; null when there is none.
    static std::shared_ptr<TTInfo> Object(const std::string& description) {
        for (const auto& r : Ext_Tile_List)
            if (r->Description == description) return r;
        return nullptr;
    }
    // The zone's first creature of this creature-table row; null when there is none.
    static std::shared_ptr<TEntity> Creature(int32_t row) {
        for (const auto& e : Entity_List)
            if (e->ID == row) return e;
        return nullptr;
    }

private:
    static constexpr int32_t kEndingHeroHP = 5000;
    std::string saved_music_;
};
