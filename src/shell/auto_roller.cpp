/*
 * Collects a minimum for each ability, then rolls scores again and again until one roll meets them
 * all or a key breaks it off. The minimums last for one call only. The latest roll is the one that
 * stands, even when a key cut the search short, and there is always at least one.
 */
#include "shell/auto_roller.h"

#include "base/format.h"
#include "base/text.h"
#include "character/birth.h"
#include "character/sheet.h"
#include "terminal/keys.h"
#include "terminal/line_editor.h"
#include "terminal/messages.h"
#include "terminal/screen.h"

#include <algorithm>
#include <charconv>

namespace zovar {
namespace {

constexpr int FORM_ROW = 15;
constexpr int LABEL_COL = 5;
constexpr int FIELD_COL = 19;
constexpr int MOST_DIGITS = 3; ///< enough for the highest score, 118

constexpr per_ability<std::string_view> minimum_labels{
    "    Strength:", "Intelligence:", "      Wisdom:", "   Dexterity:", "Constitution:", "    Charisma:"};

/// In the scale of the scores themselves: 68 asks for 18/50.
int ask_minimum(ability which)
{
    const int row = FORM_ROW + 1 + which;
    replace_line(minimum_labels[which], {row, LABEL_COL});

    // Text that does not start with a number leaves `minimum` as it was, so the question comes
    // again until the value lies between 1 and MAX_SCORE. Three digits go no higher than 999, so
    // the conversion cannot overflow.
    int minimum = 0;
    while (minimum < 1 || minimum > MAX_SCORE) {
        const typed_line entry = edit_line({row, FIELD_COL}, MOST_DIGITS, empty_erase::refused);
        const std::string_view digits = without_leading_blanks(entry.text);
        std::from_chars(digits.data(), digits.data() + digits.size(), minimum);
    }
    return minimum;
}

bool scores_reach(const per_ability<int>& minimums)
{
    return std::ranges::all_of(ABILITIES,
                               [&](ability which) { return player.stats.maximum[which] >= minimums[which]; });
}

} // namespace

void auto_roll_stats()
{
    wipe_from_row(SHEET_PROMPT_ROW);
    replace_line("Enter minimum attribute for", {FORM_ROW, 2});
    per_ability<int> minimums{};
    for (const ability which : ABILITIES)
        minimums[which] = ask_minimum(which);

    wipe_from_row(FORM_ROW);
    std::int64_t round = 0;
    do {
        replace_line(format_text("Auto-rolling round #%d", ++round), {SHEET_PROMPT_ROW, 2});
        roll_character_stats();
        sheet_stats();
        refresh_screen();
        serve_interrupt_request();
    } while (!take_waiting_key() && !scores_reach(minimums));
}

} // namespace zovar
