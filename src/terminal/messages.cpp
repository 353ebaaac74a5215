/*
 * Runs the message line and the history behind it. The newest entry of the ring stands for the
 * text on the row: its length gives the column for a joined message and for " -more-", and
 * message_pending tells whether it still awaits the player. show_message joins or replaces that
 * text, while show_prompt goes through erase_line, which has it acknowledged first.
 */
#include "terminal/messages.h"

#include "terminal/keys.h"
#include "terminal/screen.h"
#include "zovar/game.h"

#include <algorithm>

namespace zovar {
namespace {

constexpr std::string_view MORE_PROMPT = " -more-";

/// The last column at which " -more-" still fits.
constexpr int LAST_MORE_COL = SCREEN_COLS - MORE_PROMPT.size();
constexpr int GAP_BETWEEN_MESSAGES = 3;

int standing_length()
{
    return static_cast<int>(message_history[message_last].size());
}

void wait_at_more_prompt()
{
    // A message too long for this has its end covered by the prompt.
    write_more_prompt(std::min(standing_length() + 1, LAST_MORE_COL));
    at_more_prompt = true;
    key_code key = read_key();
    while (key != ' ' && key != ESCAPE && !is_enter(key))
        key = read_key();
    at_more_prompt = false;
}

bool fits_behind_standing_message(std::string_view text)
{
    return message_pending && standing_length() + GAP_BETWEEN_MESSAGES + std::ssize(text) < LAST_MORE_COL;
}

} // namespace

void write_more_prompt(int col)
{
    move_cursor({MESSAGE_ROW, col});
    write_at_cursor(MORE_PROMPT, WHITE);
}

void show_message(std::string_view text)
{
    if (fits_behind_standing_message(text)) {
        // The column comes from the history, so write before appending. Behind 10 characters, 5
        // more go to columns 13 to 17; the history then holds 17, and " -more-" follows at column
        // 18.
        write_at(text, {MESSAGE_ROW, standing_length() + GAP_BETWEEN_MESSAGES});
        message_history[message_last].append("  ");
        message_history[message_last].append(text);
    } else {
        // Must come before message_last moves on, as " -more-" is placed by the length of the old
        // message.
        acknowledge_message();
        write_at(text, {MESSAGE_ROW, 0});
        message_last = static_cast<std::int16_t>((message_last + 1) % HISTORY_LINES);
        message_history[message_last] = text;
    }
    repeat_count = 0;
    message_pending = true;
}

void show_message_and_repeat(std::string_view text)
{
    // Both show_message and a key read at " -more-" end the count, so it is kept here.
    const int count = repeat_count;
    show_message(text);
    repeat_count = count;
}

void refuse_command(std::string_view reason)
{
    show_message(reason);
    command_free = true;
}

void acknowledge_message()
{
    if (message_pending)
        wait_at_more_prompt();
    // Not erase_line, which would call back here while the message is still pending.
    wipe_line({MESSAGE_ROW, 0});
    message_pending = false;
}

void erase_line(position from)
{
    if (from.row == MESSAGE_ROW && message_pending)
        acknowledge_message();
    wipe_line(from);
}

void replace_line(std::string_view text, position at)
{
    erase_line(at);
    write_at(text, at);
}

void show_prompt(std::string_view text)
{
    replace_line(text, {MESSAGE_ROW, 0});
}

void clear_screen()
{
    acknowledge_message();
    wipe_from_row(0);
}

std::string_view recent_message(int age)
{
    // HISTORY_LINES is added to keep the index from going negative: with message_last at 3, age 5
    // gives (3 + 22 - 5) % 22 = 20.
    return message_history[(message_last + HISTORY_LINES - age) % HISTORY_LINES].view();
}

} // namespace zovar
