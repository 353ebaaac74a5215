/*
 * Shows recent messages, one on the message row or several on a saved screen that is put back
 * after a key.
 */
#include "commands/history.h"

#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "zovar/game.h"

#include <algorithm>
#include <utility>

namespace zovar {
namespace {

int lines_wanted()
{
    // The count is used up here, so it does not linger for repeating the command.
    if (repeat_count > 0)
        return std::min(std::exchange(repeat_count, 0), HISTORY_LINES);
    return prev_command_key == control('P') ? HISTORY_LINES : 1;
}

} // namespace

void show_message_history()
{
    const int lines = lines_wanted();
    if (lines == 1) {
        write_at(">", {MESSAGE_ROW, 0});
        return replace_line(recent_message(0), {MESSAGE_ROW, 1});
    }

    save_screen();
    // The newest goes lowest: of three lines, ages 0, 1 and 2 take rows 2, 1 and 0.
    for (int age = 0; age < lines; ++age)
        replace_line(recent_message(age), {lines - 1 - age, 0});
    erase_line({lines, 0});
    wait_for_key_line(lines);
    put_back_screen();
}

} // namespace zovar
