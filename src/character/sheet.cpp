/*
 * Draws the character sheet on the screen in separate areas and runs the small menu below it. The
 * areas read the global player record afresh at each call and write at fixed rows and columns.
 * Identity has to be drawn first because it clears the screen. From the menu the player can go on
 * to the sheet's file or to a new name.
 */
#include "character/sheet.h"

#include "base/format.h"
#include "catalogue/characters.h"
#include "character/ratings.h"
#include "character/sheet_file.h"
#include "terminal/keys.h"
#include "terminal/line_editor.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "view/sidebar.h"
#include "zovar/game.h"

#include <cstdlib>
#include <initializer_list>

namespace zovar {
namespace {

constexpr position QUESTION{SHEET_PROMPT_ROW + 1, 2};
constexpr int NAME_WIDTH = 23;
constexpr int FILE_NAME_WIDTH = 60;

// Borrows both texts. The strings made by number() and wide_number() last until the call to
// write_column ends, so an entry must not be kept longer.
struct sheet_entry {
    std::string_view label{};
    std::string_view value{};
};

/// Writes "label: value" lines, one below the other.
void write_column(position at, std::initializer_list<sheet_entry> entries)
{
    for (const auto& [label, value] : entries) {
        write_at(format_text("%s: %s", label, value), at);
        ++at.row;
    }
}

std::string number(int value)
{
    return format_text("%6d", value);
}

std::string wide_number(std::int32_t value)
{
    return format_text("%7ld", value);
}

std::string_view default_name()
{
    // USER may be missing from the environment, and getenv then returns null.
    const char* const user = std::getenv("USER");
    return user != nullptr ? user : "player";
}

/// Says whether a file was written.
bool offer_sheet_file()
{
    show_prompt("File name:");
    const auto path = ask_line({MESSAGE_ROW, 10}, FILE_NAME_WIDTH, empty_erase::refused);
    // No answer, an empty answer and a failed write all count as "not written", which keeps
    // character_screen in its loop.
    return path && !path->empty() && write_character_sheet(*path);
}

} // namespace

// clang-format off
void sheet_identity()
{
    clear_screen();
    // Only labels for now. A label of 12 characters and ": " from column 1 end just before column
    // 15, where SHEET_NAME and the other positions begin.
    write_column({2, 1}, {{"Name        "},
                          {"Race        "},
                          {"Sex         "},
                          {"Class       "}});
    // Until the character is ready the labels stay without values.
    if (!character_ready)
        return;
    write_at(player.misc.name.view(), SHEET_NAME);
    write_at(player_race().name, SHEET_RACE);
    write_at(sex_name(), SHEET_SEX);
    write_at(player_class().name, SHEET_CLASS);
}

void sheet_physique()
{
    const player_misc& misc = player.misc;
    write_column({2, 38}, {{"Age          ", number(misc.age)},
                           {"Height       ", number(misc.height)},
                           {"Weight       ", number(misc.body_weight)},
                           {"Social Class ", number(misc.social_class)}});
}

void sheet_stats()
{
    for (const ability which : ABILITIES) {
        // The ability's number is also its distance from row 2, so the order of the abilities
        // fixes the layout.
        const int row = 2 + which;
        write_at(stat_labels[which], {row, 61});
        write_at(score_text(effective_score(which)), {row, 66});
        // The stored scores are compared, not the effective one shown beside them, and the maximum
        // appears only while the current score is below it.
        if (player.stats.current[which] < player.stats.maximum[which])
            write_at(score_text(player.stats.maximum[which]), {row, 73});
    }

    const player_misc& misc = player.misc;
    write_column({9, 1}, {{"+ To Hit    ", number(misc.shown_to_hit)},
                          {"+ To Damage ", number(misc.shown_to_dam)},
                          {"+ To AC     ", number(misc.shown_to_ac)},
                          {"  Total AC  ", number(misc.shown_ac)}});
}

void sheet_progress()
{
    const player_misc& misc = player.misc;
    write_column({9, 28}, {{"Level      ", wide_number(misc.level)},
                           {"Experience ", wide_number(misc.exp)},
                           {"Max Exp    ", wide_number(misc.peak_exp)},
                           {"Exp to Adv.", advancement_text()},
                           {"Gold       ", wide_number(misc.gold)}});
    write_column({9, 52}, {{"Max Hit Points ", number(misc.max_hp)},
                           {"Cur Hit Points ", number(misc.hp)},
                           {"Max Mana       ", number(misc.max_mana)},
                           {"Cur Mana       ", number(misc.mana)}});
}

void sheet_abilities()
{
    // This must outlive the three columns, as their entries point into its infravision string.
    const skill_ratings rated = rate_skills();
    // The five lines of sheet_progress end at row 13, so wiping from row 14 spares them but takes
    // any question or menu below.
    wipe_from_row(14);
    write_at("(Miscellaneous Abilities)", {15, 25});
    write_column({16,  1}, {{"Fighting    ", rated.fighting},
                            {"Bows/Throw  ", rated.shooting},
                            {"Saving Throw", rated.saving}});
    write_column({16, 28}, {{"Stealth     ", rated.stealth},
                            {"Disarming   ", rated.disarming},
                            {"Magic Device", rated.devices}});
    write_column({16, 55}, {{"Perception  ", rated.perception},
                            {"Searching   ", rated.searching},
                            {"Infra-Vision", rated.infravision}});
}
// clang-format on

void enter_player_name()
{
    replace_line("Enter your player's name  [press <RETURN> when finished]", QUESTION);
    // The name is typed straight into its place on the sheet. Giving up and entering nothing both
    // lead to the default name.
    if (const auto typed = ask_line(SHEET_NAME, NAME_WIDTH, empty_erase::refused); typed && !typed->empty()) {
        player.misc.name = *typed;
    } else {
        player.misc.name = default_name();
        // Padded to the full width of the field, so that a short default name also covers whatever
        // was there before.
        write_at(format_text("%-*s", NAME_WIDTH, player.misc.name.view()), SHEET_NAME);
    }
    wipe_from_row(SHEET_PROMPT_ROW);
}

void draw_character_sheet()
{
    sheet_identity();
    sheet_physique();
    sheet_stats();
    sheet_progress();
    sheet_abilities();
}

void character_screen()
{
    draw_character_sheet();
    for (;;) {
        // Laid down again on each pass, so the choices are back after a file that was not written.
        replace_line("<f>ile character description. <c>hange character name.", QUESTION);
        const key_code key = read_key();
        if (key == ESCAPE || key == ' ' || is_enter(key))
            return;
        if (key == 'c')
            return enter_player_name();
        // The bell answers unknown keys; for 'f' the screen closes only once the file is written,
        // otherwise the loop asks again.
        if (key != 'f')
            ring_bell();
        else if (offer_sheet_file())
            return;
    }
}

} // namespace zovar
