#pragma once

#include "shell/files/save_file.h"
#include "support/scratch_directory.h"
#include "support/scripted_display.h"

#include <functional>
#include <vector>

namespace zovar {

inline constexpr std::string_view NEWS_PROMPT = "[Press any key to continue.]";
inline constexpr std::string_view RESTORED_PROMPT = "<c>hange character name";

/// Where the Warrior of a staged game stands, on the level and on the screen.
inline constexpr position STAGED_SQUARE{5, 11};
inline constexpr position STAGED_CELL{6, 24};

/// A directory in which the real programs keep their files. The game in this process writes the saves that
/// they start from, and reads those that they leave.
class game_home {
public:
    game_home();

    /// Saves a Warrior in the middle of a lit room, after `scene` has added to that.
    void stage(const std::function<void()>& scene = [] {});

    /// Loads the save into this process.
    restore_result restore();

    /// The cause in each entry of the score file.
    [[nodiscard]] std::vector<std::string> scored_causes() const;

private:
    void start_afresh();

    scratch_directory directory;
    scoped_variable home{"HOME", directory.path().c_str()};
    scoped_variable no_other_save{"ZOVAR_SAV", nullptr};
    scripted_display unwatched;
};

} // namespace zovar
