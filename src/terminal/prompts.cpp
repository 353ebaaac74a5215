/*
 * Asks the player for single keys and makes sense of the answers. The questions go to the message
 * line through show_prompt, which first has a standing message acknowledged, and ask_key and
 * ask_yes_no clear the line afterwards. ask_direction builds on ask_key and direction_of_key, and
 * also looks after the repeat count and the free command.
 */
#include "terminal/prompts.h"

#include "terminal/messages.h"
#include "terminal/screen.h"
#include "zovar/game.h"
#include "zovar/options.h"

#include <algorithm>

namespace zovar {
namespace {

/// The keypad digit for a direction letter of the rogue-like keys; any other key is left as it is.
key_code roguelike_direction_key(key_code key)
{
    const std::size_t index = ROGUELIKE_DIRECTIONS.find(static_cast<char>(key));
    // The place in the string is one less than the digit: 'b' at 0 gives '1', 'u' at 8 gives '9'.
    return index == std::string_view::npos ? key : static_cast<key_code>('1' + index);
}

} // namespace

key_code ask_key(std::string_view prompt)
{
    show_prompt(prompt);
    const key_code key = read_key();
    erase_line({MESSAGE_ROW, 0});
    return key;
}

bool ask_yes_no(std::string_view prompt)
{
    // The hint has six characters, so from here it covers columns 73 to 78; behind a longer prompt
    // it overwrites the end.
    constexpr int LAST_HINT_COL = 73;
    show_prompt(prompt);
    move_cursor({MESSAGE_ROW, std::min(drawn_screen().cursor.col, LAST_HINT_COL)});
    write_at_cursor(" [y/n]");

    // A space is most likely meant for a " -more-" that has already gone.
    key_code key = read_key();
    while (key == ' ')
        key = read_key();
    erase_line({MESSAGE_ROW, 0});
    return is_yes(key);
}

key_code ask_any_key(int row)
{
    replace_line("[Press any key to continue.]", {row, 23});
    return read_key();
}

void wait_for_key_line(int row)
{
    ask_any_key(row);
    erase_line({row, 0});
}

std::optional<direction> direction_of_key(key_code key)
{
    // Digits pass through the translation unchanged, so they work with the rogue-like keys too.
    const key_code digit = opt_rogue_keys ? roguelike_direction_key(key) : key;
    if (digit < '1' || digit > '9')
        return std::nullopt;
    return static_cast<direction>(digit - '0');
}

std::optional<direction> ask_direction(std::string_view prompt)
{
    if (reuse_direction)
        return last_direction;

    // Reading a key ends the repeat count, so it is restored after each key. ESC leaves the loop
    // before that and thereby ends the repetition as well.
    const int count = repeat_count;
    for (key_code key = ask_key(prompt); key != ESCAPE; key = ask_key(prompt)) {
        repeat_count = count;
        if (const auto way = direction_of_key(key); way && *way != direction::here) {
            last_direction = *way;
            return way;
        }
        ring_bell();
    }
    command_free = true;
    return std::nullopt;
}

} // namespace zovar
