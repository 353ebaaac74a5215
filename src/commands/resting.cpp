/*
 * Starts a rest, either from the pending repeat count or from a length that the player types. A
 * valid length puts the player into the resting state, and anything else leaves the command free.
 */
#include "commands/resting.h"

#include "base/text.h"
#include "commands/movement.h"
#include "level/activity.h"
#include "terminal/line_editor.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "view/status_line.h"
#include "zovar/game.h"
#include "zovar/player.h"

#include <utility>

namespace zovar {
namespace {

constexpr int LONGEST_REST = 32766;

/// The turns that the player asks for; 0 for none.
int ask_rest_length()
{
    constexpr std::string_view PROMPT = "Rest for how long? ";
    constexpr int DIGITS = 5;
    show_prompt(PROMPT);
    const auto answer = ask_line({MESSAGE_ROW, PROMPT.size()}, DIGITS, empty_erase::ignored);
    if (!answer)
        return 0;
    return answer->starts_with('*') ? REST_AS_NEEDED : leading_number(*answer);
}

void begin_rest(int turns)
{
    if (has_status(ST_SEARCHING))
        end_search_mode();
    set_status(ST_RESTING);
    player.status.rest_turns = turns;
    // Stepped down rather than set, so that other influences on digestion are kept.
    --player.status.digestion;
    status_activity();
    show_prompt("Press any key to stop resting...");
    refresh_screen();
}

} // namespace

void start_resting()
{
    // Takes the count and clears it, so that the rest command is not itself repeated.
    const int turns = repeat_count > 0 ? std::exchange(repeat_count, 0) : ask_rest_length();
    if (turns == REST_AS_NEEDED || (turns >= 1 && turns <= LONGEST_REST))
        return begin_rest(turns);
    if (turns != 0)
        show_message("Invalid rest count.");
    erase_line({MESSAGE_ROW, 0});
    command_free = true;
}

void stand_still()
{
    // This step uses the first turn: a count of 10 leaves 9 to rest, and a count of 1 ends here.
    step_player(direction::here, pickup::on);
    if (repeat_count > 1) {
        --repeat_count;
        start_resting();
    }
}

} // namespace zovar
