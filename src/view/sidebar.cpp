/*
 * Paints the character panel at the left of the screen from the global `player`. A full draw
 * writes labels and values and then hands over to the status line; the functions for single
 * numbers write just the value and rely on the label being on screen already. Rows are fixed by
 * constants, and numbers and names are padded so that a shorter one erases a longer one. Change
 * the player's data first, then redraw the field.
 */
#include "view/sidebar.h"

#include "base/format.h"
#include "catalogue/characters.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "view/map_view.h"
#include "view/status_line.h"
#include "zovar/game.h"

namespace zovar {
namespace {

constexpr int RACE_ROW = 2;
constexpr int CLASS_ROW = 3;
constexpr int TITLE_ROW = 4;
constexpr int FIRST_ABILITY_ROW = 6;
constexpr int MARK_ROW = 22;
constexpr int SCORE_COL = 6;

/// A labelled number. A wide one gives up the blank behind its colon.
struct number_field {
    int row = 0;
    std::string_view label{};
    bool wide = false;
};

constexpr number_field LEVEL_FIELD{13, "LEV "};
constexpr number_field EXPERIENCE_FIELD{14, "EXP ", true};
constexpr number_field MANA_FIELD{15, "MANA"};
constexpr number_field MAX_HP_FIELD{16, "MHP "};
constexpr number_field HP_FIELD{17, "CHP "};
constexpr number_field ARMOUR_FIELD{19, "AC  "};
constexpr number_field GOLD_FIELD{20, "GOLD", true};

// With the four-character labels above, both widths end in column 11: a wide number takes columns
// 5 to 11, a narrow one 6 to 11. Right alignment blanks the unused columns, so 99 drawn over 100
// leaves no stray digit.
void write_number(const number_field& field, std::int32_t value)
{
    const int after_colon = static_cast<int>(field.label.size()) + 1;
    if (field.wide)
        write_at(format_text("%7ld", value), {field.row, after_colon});
    else
        write_at(format_text("%6d", value), {field.row, after_colon + 1});
}

void write_field(const number_field& field, std::int32_t value)
{
    // The label goes first because its trailing blank lies in column 5, where a wide number
    // begins. Written afterwards, it would wipe the first digit of a seven-digit value.
    write_at(format_text("%s: ", field.label), {field.row, 0});
    write_number(field, value);
}

void write_name(int row, std::string_view name)
{
    // The padding removes the tail of a longer name, as when a new title is shorter than the last.
    write_at(format_text("%-13s", name), {row, 0});
}

std::string_view player_mark()
{
    // The tests run in order of precedence: a winner who also has the wizard flag is shown as "Was
    // wizard".
    if ((unscored_flags & UNSCORED_WIZARD) != 0)
        return "Was wizard ";
    if ((unscored_flags & UNSCORED_RESURRECTED) != 0)
        return "Resurrected";
    if ((unscored_flags & UNSCORED_DUPLICATE) != 0)
        return "Duplicate";
    return has_won ? "*Winner*   " : "";
}

} // namespace

std::string score_text(int score)
{
    if (score <= PLAIN_SCORE_LIMIT)
        return format_text("%6d", score);
    // The maximum stands apart because a three-digit second part would make the text below seven
    // columns wide. With a limit of 18, a score of 68 reads " 18/50" and 117 reads " 18/99".
    if (score == MAX_SCORE)
        return "18/100";
    return format_text(" %2d/%02d", PLAIN_SCORE_LIMIT, score - PLAIN_SCORE_LIMIT);
}

std::string_view player_title()
{
    const player_misc& misc = player.misc;
    // Has to come before the table lookup, which would otherwise use index -1.
    if (misc.level == 0)
        return "Babe in arms";
    if (misc.level <= MAX_PLAYER_LEVEL)
        return class_titles[misc.class_index][misc.level - 1];
    return misc.is_male ? "**KING**" : "**QUEEN**";
}

void draw_sidebar()
{
    write_name(RACE_ROW, player_race().name);
    write_name(CLASS_ROW, player_class().name);
    sidebar_title();
    for (const ability which : ABILITIES)
        sidebar_stat(which);

    const player_misc& misc = player.misc;
    write_field(LEVEL_FIELD, misc.level);
    write_field(EXPERIENCE_FIELD, misc.exp);
    write_field(MANA_FIELD, misc.mana);
    write_field(MAX_HP_FIELD, misc.max_hp);
    write_field(HP_FIELD, misc.hp);
    write_field(ARMOUR_FIELD, misc.shown_ac);
    write_field(GOLD_FIELD, misc.gold);
    sidebar_mark();
    draw_status_line();
}

void redraw_main_screen()
{
    clear_screen();
    draw_sidebar();
    draw_map_sector();
    // Needed as a separate call because the status line drawn with the side panel leaves the depth
    // out.
    status_depth();
}

void sidebar_title()
{
    write_name(TITLE_ROW, player_title());
}

void sidebar_stat(ability which)
{
    // The enum value doubles as the row offset, so reordering the abilities moves them on screen.
    write_at(stat_labels[which], {FIRST_ABILITY_ROW + which, 0});
    write_at(score_text(effective_score(which)), {FIRST_ABILITY_ROW + which, SCORE_COL});
}

void sidebar_level()
{
    write_number(LEVEL_FIELD, player.misc.level);
}

void sidebar_experience()
{
    write_number(EXPERIENCE_FIELD, player.misc.exp);
}

void sidebar_mana()
{
    write_number(MANA_FIELD, player.misc.mana);
}

void sidebar_max_hp()
{
    write_number(MAX_HP_FIELD, player.misc.max_hp);
}

void sidebar_hp()
{
    write_number(HP_FIELD, player.misc.hp);
}

void sidebar_armour()
{
    write_number(ARMOUR_FIELD, player.misc.shown_ac);
}

void sidebar_gold()
{
    write_number(GOLD_FIELD, player.misc.gold);
}

void sidebar_mark()
{
    write_at(player_mark(), {MARK_ROW, 0});
}

} // namespace zovar
