/*
 * Lists the yes/no options and lets the player walk a cursor through them and set them. The table
 * drives everything: an entry's index gives its row on the screen, and its pointer leads to the
 * variable that is shown and changed. A choice is stored at once, so ESC leaves the screen without
 * undoing anything.
 */
#include "commands/options.h"

#include "base/format.h"
#include "terminal/keys.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "zovar/options.h"

#include <array>

namespace zovar {
namespace {

struct option_entry {
    std::string_view text{};
    bool* variable = nullptr;
};

constexpr auto options_table = std::to_array<option_entry>({
    {"Running: cut known corners", &opt_run_cut_corners},
    {"Running: examine potential corners", &opt_run_examine_corners},
    {"Running: print self during run", &opt_run_show_self},
    {"Running: stop when map sector changes", &opt_run_stop_sector},
    {"Running: run through open doors", &opt_run_through_doors},
    {"Prompt to pick up objects", &opt_prompt_pickup},
    {"Rogue like commands", &opt_rogue_keys},
    {"Show weights in inventory", &opt_show_weights},
    {"Highlight and notice mineral seams", &opt_mark_seams},
    {"Beep for invalid character", &opt_beep},
    {"Display rest/repeat counts", &opt_show_counts},
    {"Haggle over store prices", &opt_haggle},
    {"Show colors", &opt_show_colors},
});

constexpr int OPTION_COUNT = options_table.size();

position value_field(int option)
{
    // Row 0 holds the prompt, so option 0 is on row 1. Column 40 follows the 38 characters of
    // padded text and the colon and space; it must change with the format in `draw_options`.
    return {option + 1, 40};
}

std::string_view value_text(bool value)
{
    // The space after "no" wipes out the last letter of an earlier "yes".
    return value ? "yes" : "no ";
}

void draw_options()
{
    show_prompt("  ESC when finished, y/n to set options, <return> or - to move cursor");
    int row = 1;
    for (const option_entry& option : options_table)
        replace_line(format_text("%-38s: %s", option.text, value_text(*option.variable)), {row++, 0});
    erase_line({row, 0});
}

/// Acts on a key, and says how far that moves the cursor.
int answer_key(int option, key_code key)
{
    if (key == '-')
        return -1;
    // Setting a value also moves on to the next option, as Enter and space do without changing
    // anything.
    if (is_yes(key) || key == 'n' || key == 'N') {
        write_at(value_text(is_yes(key)), value_field(option));
        *options_table[option].variable = is_yes(key);
    } else if (!is_enter(key) && key != ' ') {
        ring_bell();
        return 0;
    }
    return +1;
}

} // namespace

void options_screen()
{
    draw_options();
    for (int option = 0;;) {
        move_cursor(value_field(option));
        const key_code key = read_key();
        if (key == ESCAPE)
            return;
        // Adding the count keeps the sum from going negative, so the cursor wraps both ways: with
        // 13 options, - on option 0 gives (0 - 1 + 13) % 13 = 12, the last one.
        option = (option + answer_key(option, key) + OPTION_COUNT) % OPTION_COUNT;
    }
}

} // namespace zovar
