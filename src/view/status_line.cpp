/*
 * Draws the bottom row of the screen from the player's state, the repeat count and the dungeon
 * level. Each field has a fixed starting column and can be redrawn alone. Paralysis, rest,
 * repetition and searching compete for one field by a fixed precedence. Some of the functions also
 * update flags in the player's status, so calling them is more than output.
 */
#include "view/status_line.h"

#include "base/bands.h"
#include "base/format.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "zovar/game.h"
#include "zovar/level.h"
#include "zovar/options.h"
#include "zovar/player.h"

#include <array>
#include <string>

namespace zovar {
namespace {

constexpr position HUNGER_FIELD{LAST_ROW, 0};
// The longest texts here, such as "Rest" with its padded count, take ten columns, 38 to 47, and
// leave one blank before the speed.
constexpr position ACTIVITY_FIELD{LAST_ROW, 38};
constexpr position SPEED_FIELD{LAST_ROW, 49};
constexpr position STUDY_FIELD{LAST_ROW, 59};
constexpr position DEPTH_FIELD{LAST_ROW, 65};

struct affliction_field {
    std::uint32_t state = 0;
    int col = 0;
    std::string_view word{};
};

constexpr std::array<affliction_field, 4> affliction_fields{{
    {ST_BLIND, 7, "Blind"},
    {ST_CONFUSED, 13, "Confused"},
    {ST_AFRAID, 22, "Afraid"},
    {ST_POISONED, 29, "Poisoned"},
}};

// Lower numbers are faster. Each text fills nine columns, so "Slow" fully replaces "Very Slow".
constexpr bands<std::string_view> speed_words{
    {-2, "Very Fast"}, {-1, "Fast     "}, {0, "         "}, {1, "Slow     "}, {2, "Very Slow"}};

/// Search mode has a field of its own, and does not count as slowness.
int shown_speed()
{
    // A stored speed of 1 while searching comes out as 0 and shows as blanks, not as "Slow".
    return player.status.speed - (has_status(ST_SEARCHING) ? 1 : 0);
}

std::string resting_text()
{
    // A negative count is no number of turns to show, so it gets the star whatever
    // `opt_show_counts` says.
    if (player.status.rest_turns < 0)
        return "Rest *";
    return opt_show_counts ? format_text("Rest %-5d", player.status.rest_turns) : "Rest";
}

void show_repeat_count()
{
    set_status(ST_REPEAT_SHOWN);
    write_at(opt_show_counts ? format_text("Repeat %-3d", repeat_count) : "Repeat", ACTIVITY_FIELD);
    // Both words have six letters, so this replaces the word and leaves the count standing:
    // "Repeat 12" becomes "Search 12".
    if (has_status(ST_SEARCHING))
        write_at("Search", ACTIVITY_FIELD);
}

} // namespace

void status_hunger()
{
    if (has_status(ST_WEAK))
        write_at("Weak  ", HUNGER_FIELD);
    else
        write_at(has_status(ST_HUNGRY) ? "Hungry" : "      ", HUNGER_FIELD);
}

void status_activity()
{
    // Cleared up front, so that the flag ends up set only if the repeat branch below is taken.
    clear_status(ST_REPEAT_SHOWN);
    if (player.status.paralysed_turns > 1)
        write_at("Paralysed", ACTIVITY_FIELD);
    else if (has_status(ST_RESTING))
        write_at(resting_text(), ACTIVITY_FIELD);
    else if (repeat_count > 0)
        show_repeat_count();
    else
        write_at(has_status(ST_SEARCHING) ? "Searching" : "          ", ACTIVITY_FIELD);
}

void status_speed()
{
    write_at(speed_words(shown_speed()), SPEED_FIELD);
}

void status_depth()
{
    replace_line(dungeon_level == 0 ? "Town level" : format_text("%d feet", dungeon_level * FEET_PER_LEVEL),
                 DEPTH_FIELD);
}

void status_affliction(std::uint32_t state)
{
    for (const affliction_field& field : affliction_fields) {
        // Matches one whole flag: two flags combined equal no entry and draw nothing. An
        // affliction that has ended is overwritten with as many blanks as its word has letters.
        if (field.state == state)
            write_at(has_status(state) ? field.word : std::string(field.word.size(), ' '),
                     {LAST_ROW, field.col});
    }
}

void status_study()
{
    clear_status(ST_REDRAW_STUDY);
    write_at(player.status.spells_to_learn != 0 ? "Study" : "     ", STUDY_FIELD);
}

void draw_status_line()
{
    status_hunger();
    for (const affliction_field& field : affliction_fields)
        status_affliction(field.state);
    if (has_status(ST_SEARCHING | ST_RESTING))
        status_activity();
    status_speed();
    status_study();
}

} // namespace zovar
