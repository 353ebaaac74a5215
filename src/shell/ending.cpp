/*
 * Ends the game in a fixed order: tombstone, last save, scores, and an exception to leave by.
 * `game_ending` and `last_save_tried` let the steps be called again without counting or saving
 * twice.
 */
#include "shell/ending.h"

#include "base/signal_flags.h"
#include "shell/files/save_file.h"
#include "shell/files/scores.h"
#include "shell/saving.h"
#include "shell/tombstone.h"
#include "terminal/keys.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "zovar/game.h"

#include <utility>

namespace zovar {

void begin_ending()
{
    if (!std::exchange(game_ending, true))
        ++signal_state;
}

bool last_save()
{
    begin_ending();
    // The mark is set before the save starts, so an ending reached from within it cannot start
    // another.
    if (!std::exchange(last_save_tried, true))
        save_with_retry();
    return game_saved;
}

void game_over(int status)
{
    begin_ending();
    acknowledge_message();
    drop_typed_ahead_keys();

    if (game_turn != NO_GAME_IN_PLAY) {
        if (has_won)
            retire_winner();
        rip_screen();
    }
    if (character_ready) {
        last_save();
        record_high_score();
        list_high_scores();
    }
    erase_line({LAST_ROW, 0});
    refresh_screen();
    throw game_exit{status};
}

} // namespace zovar
