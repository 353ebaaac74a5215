/*
 * Prepares saved games for programs that run in other processes, and reads back what those leave.
 * The game's state in this process is shared by staging and restoring, so both reset it first and
 * point its save and score paths into the scratch directory.
 */
#include "programs/game_home.h"

#include "base/random.h"
#include "shell/files/paths.h"
#include "shell/files/score_table.h"
#include "stores/stock.h"
#include "support/fresh_state.h"
#include "support/staging.h"
#include "terminal/screen.h"

#include <stdexcept>

namespace zovar {

game_home::game_home()
{
    write_file(directory.path() / "ZOVAR.CNF", "");
}

void game_home::stage(const std::function<void()>& scene)
{
    start_afresh();
    // A fixed seed makes each staging draw the same random numbers.
    set_rng_seed(1);
    hire_store_owners();
    given_character();
    given_room(9, 21, STAGED_SQUARE);
    // The scene comes after the character and the room, which it may change, and before the save,
    // which must contain it.
    scene();
    if (!create_save_file())
        throw std::runtime_error("the scene could not be saved");
}

restore_result game_home::restore()
{
    start_afresh();
    return load_saved_game();
}

std::vector<std::string> game_home::scored_causes() const
{
    std::vector<std::string> causes;
    const auto entries = decode_scores(file_content(directory.path() / "scores"));
    // A score file that cannot be decoded counts as one without entries.
    for (const score_rec& entry : entries.value_or(std::vector<score_rec>{}))
        causes.emplace_back(entry.killed_by.view());
    return causes;
}

void game_home::start_afresh()
{
    reset_game_state();
    attach_display(unwatched);
    save_path = directory.path() / "ZOVAR.SAV";
    score_file_path = directory.path() / "scores";
}

} // namespace zovar
