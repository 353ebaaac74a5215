/*
 * Draws spell lists at the right of the screen and reads the letter that picks a spell. A spell
 * travels between its number and its letter through `letter_base`: the list and the prompt
 * subtract the base to print a letter, and `spell_for_letter` adds it back to turn a key into a
 * spell. The list is optional while asking, so `ask_spell_letter` saves the screen before drawing
 * over it and restores it at the end.
 */
#include "commands/spell_menu.h"

#include "base/bits.h"
#include "base/format.h"
#include "base/text.h"
#include "catalogue/spells.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"

#include <algorithm>
#include <string>

namespace zovar {

namespace {

constexpr int HEADING_ROW = 1;
constexpr int FIRST_ENTRY_ROW = 2;
// The two indents follow the row format in `draw_spell_menu`: five characters for the letter, then
// thirty for the name.
constexpr int NAME_INDENT = 5;
constexpr int FIGURES_INDENT = 35;

// A row takes 47 characters before its state. From column 31 it ends at column 77; with states it
// starts at 22, so that even " forgotten" ends at 78.
int menu_column(spell_states states)
{
    return states == spell_states::shown ? 22 : 31;
}

std::string_view state_text(int spell)
{
    // Tested first, so a lost spell reads as forgotten whatever the other sets hold.
    if (is_among(lost_spells, spell))
        return " forgotten";
    if (!is_among(known_spells, spell))
        return " unknown";
    return is_among(tried_spells, spell) ? "" : " untried";
}

bool confirm_spell(int spell)
{
    return ask_yes_no(format_text("Cast %s (%d mana, %d%% fail)?", player_spell_name(spell),
                                  player_spell(spell).mana, casting_fail_percent(spell)));
}

/// The spell that a letter chooses. A capital asks first.
std::optional<int> spell_for_letter(key_code letter, spell_set spells, int letter_base)
{
    // With a base of 8, the letter c gives spell 10. Gaps in the book keep their letters, so the
    // result may not be among `spells`.
    const int spell = letter_base + menu_index(letter);
    if (!is_among(spells, spell)) {
        show_message("You don't know that %s.", spell_word());
        return std::nullopt;
    }
    // A refusal gives the same empty result as a wrong letter, and the caller asks again.
    if (is_upper(letter) && !confirm_spell(spell))
        return std::nullopt;
    return spell;
}

} // namespace

void draw_spell_menu(spell_set spells, spell_states states, std::optional<int> letter_base)
{
    const int column = menu_column(states);
    erase_line({HEADING_ROW, column});
    write_at("Name", {HEADING_ROW, column + NAME_INDENT});
    write_at("Lv Mana Fail", {HEADING_ROW, column + FIGURES_INDENT});

    const set_bits entries(spells);
    for (int index = 0; index < std::min(entries.size(), SPELL_MENU_ROWS); ++index) {
        const int spell = entries[index];
        const spell_rec& needs = player_spell(spell);
        // With base 8, spells 8 and 10 get the letters a and c; without a base they get a and b.
        replace_line(
            format_text("  %c) %-30s%2d %4d %3d%%%s", menu_letter(letter_base ? spell - *letter_base : index),
                        player_spell_name(spell), needs.level, needs.mana, casting_fail_percent(spell),
                        states == spell_states::shown ? state_text(spell) : ""),
            {FIRST_ENTRY_ROW + index, column});
    }
}

void erase_below_spell_menu(spell_set spells)
{
    if (const int count = set_bits(spells).size(); count < SPELL_MENU_ROWS)
        erase_line({FIRST_ENTRY_ROW + count, menu_column(spell_states::hidden)});
}

std::optional<int> ask_spell_letter(spell_set spells, std::string_view prompt, int letter_base)
{
    // The prompt reads the first and last entries, hence the need for at least one spell.
    const set_bits entries(spells);
    const std::string line =
        format_text("(Spells %c-%c, *=List, <ESCAPE>=exit) %s", menu_letter(entries[0] - letter_base),
                    menu_letter(entries[entries.size() - 1] - letter_base), prompt);
    bool listed = false;
    std::optional<int> spell;
    while (!spell) {
        const key_code key = ask_key(line);
        if (key == ESCAPE)
            break;
        if (is_lower(key) || is_upper(key)) {
            spell = spell_for_letter(key, spells, letter_base);
        } else if (key != '*') {
            ring_bell();
        } else if (!listed) {
            // The screen is saved only once. A second save would keep the list itself as the
            // picture to put back.
            listed = true;
            save_screen();
            draw_spell_menu(spells, spell_states::hidden, letter_base);
        }
    }
    if (listed)
        put_back_screen();
    erase_line({MESSAGE_ROW, 0});
    return spell;
}

} // namespace zovar
