#pragma once

#include "shell/files/paths.h"
#include "shell/files/saved_game.h"
#include "shell/files/score_table.h"
#include "shell/files/scores.h"
#include "support/fixture.h"
#include "support/scratch_directory.h"

namespace zovar {

/// A game in an empty directory, with an empty score file and no save as yet.
class GameWithFiles : public Game {
protected:
    GameWithFiles() { start_afresh(); }

    void start_afresh()
    {
        Game::start_afresh();
        save_path = "game.sav";
        score_file_path = "scores";
        std::filesystem::remove(save_path);
        write_file(score_file_path, "");
    }

    /// The program is started anew, and finds the files as they are.
    void restart()
    {
        Terminal::start_afresh();
        save_path = "game.sav";
        score_file_path = "scores";
    }

    static saved_game save_on_disk() { return decode_save(file_content(save_path)).value(); }

    static std::vector<score_rec> scores_on_disk()
    {
        return decode_scores(file_content(score_file_path)).value();
    }

    /// What each entry of the score file gives as the cause of death.
    static std::vector<std::string> scored_causes()
    {
        std::vector<std::string> causes;
        for (const score_rec& entry : scores_on_disk())
            causes.emplace_back(entry.killed_by.view());
        return causes;
    }

    scratch_directory scratch;
};

} // namespace zovar
