/*
 * Leads the player through making a character, one question at a time, with the answers kept in
 * `player` and shown on the sheet. The race has to come before the class, whose menu offers just
 * what the race's mask allows, and the class before the starting kit, which is looked up by it.
 * The menus share the rows from SHEET_PROMPT_ROW down, so each wipes them before it is drawn.
 */
#include "shell/creation.h"

#include "base/bits.h"
#include "base/format.h"
#include "base/text.h"
#include "catalogue/characters.h"
#include "catalogue/objects.h"
#include "character/birth.h"
#include "character/ratings.h"
#include "character/sheet.h"
#include "items/flavours.h"
#include "items/pack.h"
#include "shell/auto_roller.h"
#include "shell/ending.h"
#include "terminal/keys.h"
#include "terminal/messages.h"
#include "terminal/pager.h"
#include "terminal/screen.h"

namespace zovar {
namespace {

constexpr position QUESTION{SHEET_PROMPT_ROW, 2};
constexpr int MENU_COLUMNS = 5;
constexpr int MENU_COLUMN_WIDTH = 15;

void put_question(std::string_view question)
{
    wipe_from_row(SHEET_PROMPT_ROW);
    write_at(question, QUESTION);
}

// Choices fill rows of five below the question: index 7 goes on the second row of the list, 30
// columns to the right of the question's start.
void list_choice(int index, std::string_view name)
{
    write_at(format_text("%c) %s", menu_letter(index), name),
             QUESTION + position{1 + index / MENU_COLUMNS, index % MENU_COLUMNS * MENU_COLUMN_WIDTH});
}

/// Waits, at a column of the question's row, for one of some keys. '?' shows the help.
key_code read_choice(std::string_view keys, int cursor_col)
{
    for (;;) {
        move_cursor({QUESTION.row, cursor_col});
        const key_code key = read_key();
        if (keys.find(static_cast<char>(key)) != std::string_view::npos)
            return key;
        if (key == '?')
            page_text_file("welcome.hlp");
        else
            ring_bell();
    }
}

/// The same for an entry of a list of so many.
int read_listed_choice(int count, int cursor_col)
{
    constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz";
    // The accepted letters are cut to the length of the list, so in a list of three a 'd' just
    // rings the bell.
    return menu_index(read_choice(LETTERS.substr(0, count), cursor_col));
}

void race_menu()
{
    put_question("Choose a race (? for Help):");
    for (int race = 0; race < RACE_COUNT; ++race)
        list_choice(race, race_table[race].name);
    // Column 30 leaves one blank after the question, whose 27 characters start at column 2 and end
    // at column 28.
    player.misc.race_index = static_cast<race_id>(read_listed_choice(RACE_COUNT, 30));
    write_at(player_race().name, SHEET_RACE);
}

void sex_menu()
{
    put_question("Choose a sex (? for Help):");
    write_at("m) Male       f) Female", QUESTION + position{1, 0});
    const key_code key = read_choice("mMfF", 29);
    player.misc.is_male = key == 'm' || key == 'M';
    write_at(sex_name(), SHEET_SEX);
}

void class_menu()
{
    put_question("Choose a class (? for Help):");
    const set_bits open(player_race().class_mask);
    for (int index = 0; index < open.size(); ++index)
        list_choice(index, class_table[open[index]].name);
    // The letters number the entries of `open`, not the classes themselves, so the chosen index
    // has to go through `open` again to give a class id.
    const auto chosen = static_cast<class_id>(open[read_listed_choice(open.size(), 31)]);

    wipe_from_row(SHEET_PROMPT_ROW);
    write_at(class_table[chosen].name, SHEET_CLASS);
    join_class(chosen);
}

void show_background()
{
    write_at("Character Background", {14, 27});
    int row = 15;
    for (const auto& line : player.misc.history)
        replace_line(line.view(), {row++, 10});
}

void roll_past_and_build()
{
    build_background();
    roll_physique();
    show_background();
    sheet_physique();
}

bool wants_reroll()
{
    put_question("Hit space to reroll or ESC to accept characteristics: ");
    for (;;) {
        move_cursor({QUESTION.row, 56});
        const key_code key = read_key();
        if (key == ' ' || key == ESCAPE)
            return key == ' ';
        ring_bell();
    }
}

void roll_characteristics()
{
    put_question("Do you want to auto-roll? ");
    if (is_yes(read_key())) {
        // The auto-roller settles the scores by itself, so the background and physique are rolled
        // once and no reroll is offered.
        auto_roll_stats();
        return roll_past_and_build();
    }
    do {
        roll_character_stats();
        roll_past_and_build();
        sheet_stats();
    } while (wants_reroll());
}

void offer_exit()
{
    replace_line("[Press any key to continue, or Q to exit.]", {LAST_ROW, 10});
    const key_code key = read_key();
    erase_line({LAST_ROW, 0});
    // Only a capital Q leaves, and `game_over` throws, so control does not come back here.
    if (key == 'Q')
        game_over();
}

} // namespace

void roll_up_character()
{
    sheet_identity();
    race_menu();
    sex_menu();
    roll_characteristics();
    class_menu();
    roll_starting_gold();

    sheet_stats();
    sheet_progress();
    sheet_abilities();
    enter_player_name();
    offer_exit();
}

void give_starting_kit()
{
    // Slots and counters are emptied together, as they describe the same belongings, and before
    // the first `pack_insert` adds to them.
    carried_items.fill({});
    pack_count = equipment_count = pack_weight = 0;
    for (const object_id kind : starting_kit[player.misc.class_index]) {
        object_rec item = copy_object_kind(kind);
        item.known_bits = KN_FROM_STORE | (item.tval == TV_SWORD ? KN_ALWAYS_BONUS : 0);
        make_fully_known(item);
        pack_insert(item);
    }
    learning_order.fill(NO_SPELL);
}

} // namespace zovar
