/*
 * Shows the last screens of a character: the crown for a winner who retires, and the tombstone
 * with the offer of a character record. Both pictures are format strings that draw_picture puts on
 * the screen row by row. retire_winner changes the level, gold, experience, depth and cause of
 * death that the tombstone and final_score read, so for a winner it has to run before them.
 */
#include "shell/tombstone.h"

#include "base/clock.h"
#include "base/counter.h"
#include "base/format.h"
#include "catalogue/characters.h"
#include "character/advancement.h"
#include "character/equipment.h"
#include "character/sheet.h"
#include "character/sheet_file.h"
#include "items/flavours.h"
#include "items/lists.h"
#include "terminal/line_editor.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "view/sidebar.h"
#include "zovar/game.h"
#include "zovar/level.h"

#include <ctime>

namespace zovar {
namespace {

constexpr int RETIREMENT_LEVELS = 40;
constexpr std::int32_t RETIREMENT_GOLD = 250'000;
constexpr std::int32_t RETIREMENT_EXPERIENCE = 5'000'000;

constexpr std::size_t STONE_WIDTH = 31;

// The question before the field is 17 characters long, so column 18 leaves one blank after it.
constexpr position RECORD_FIELD{22, 18};
constexpr int RECORD_FIELD_WIDTH = 60;

// The text opens with a line end, so row 0 of the picture is blank. As it is a format string, a
// percent sign in the drawing would have to be doubled.
constexpr std::string_view CROWN = R"art(
                                  #
                                #####
                                  #
                            ,,,  $$$  ,,,
                        ,,=$   "$$$$$"   $=,,
                      ,$$        $$$        $$,
                      *>         <*>         <*
                      $$         $$$         $$
                      "$$        $$$        $$"
                       "$$       $$$       $$"
                        *#########*#########*
                        *#########*#########*


                          Veni, Vidi, Vici!
                     I came, I saw, I conquered!
                      All Hail the Mighty %s!
)art";

// Each %s stands for a line of the inscription, as wide as the stone.
constexpr std::string_view TOMBSTONE = R"art(
               _______________________
              /                       \         ___
             /                         \ ___   /   \      ___
            /            RIP            \   \  :   :     /   \
           /                             \  : _;,,,;_    :   :
          /%s\,;_          _;,,,;_
         |               the               |   ___
         | %s |  /   \
         |                                 |  :   :
         | %s | _;,,,;_   ____
         | %s |          /    \
         | %s |          :    :
         | %s |          :    :
         | %s |         _;,,,,;_
         |            killed by            |
         | %s |
         | %s |
        *|   *     *     *    *   *     *  | *
________)/\\_)_/___(\/___(//_\)/_\//__\\(/_|_)_______
)art";

/// Clears the screen and draws lines of text from its top.
void draw_picture(std::string_view lines)
{
    clear_screen();
    // Each pass draws one row and drops the text up to and including its line end. The last line
    // needs a line end too: without one, find gives npos, npos + 1 is 0, and the loop would go on
    // forever.
    for (int row = 0; !lines.empty(); ++row) {
        write_at(lines, {row, 0});
        lines.remove_prefix(lines.find('\n') + 1);
    }
}

/// A line of the inscription. A line end or a tab in a name would crack the stone, so each becomes a blank.
std::string carved(std::string_view text)
{
    // Cutting to 31 first keeps the subtraction below from going under zero. "Queen" then starts
    // at 15 - 2 = 13 and has 13 blanks on either side, while "King" also starts at 13 and has 14
    // after it.
    text = text.substr(0, STONE_WIDTH);
    std::string line(STONE_WIDTH, ' ');
    line.replace(STONE_WIDTH / 2 - text.size() / 2, text.size(), text);
    // The byte is taken as unsigned, or those from 128 up could be negative and be blanked as
    // well.
    std::ranges::replace_if(line, [](unsigned char byte) { return byte < ' '; }, ' ');
    return line;
}

/// Like "Mon Jan  5".
std::string todays_date()
{
    constexpr std::size_t DATE_LENGTH = 10;
    const std::time_t now = current_time();
    // ctime begins with the weekday, the month and a day padded to two places, which makes ten
    // characters. The string copies them out of its shared buffer.
    return {std::ctime(&now), DATE_LENGTH};
}

std::string_view royal_title()
{
    return player.misc.is_male ? "King" : "Queen";
}

void draw_tombstone()
{
    const player_misc& misc = player.misc;
    // player_title is not called for a winner, whose level retire_winner may have raised by 40.
    const std::string_view title = has_won ? "Magnificent" : player_title();
    const std::string calling =
        has_won ? format_text("*%s*", royal_title()) : std::string(player_class().name);
    // The nine arguments follow the order of the nine places in the picture. Each goes through
    // carved, because a text of another width would push the right edge of the stone out of line.
    draw_picture(format_text(
        TOMBSTONE, carved(misc.name.view()), carved(title), carved(calling),
        carved(format_text("Level : %d", misc.level)), carved(format_text("%ld Exp", misc.exp)),
        carved(format_text("%ld Au", misc.gold)), carved(format_text("Died on Level : %d", dungeon_level)),
        carved(format_text("%s.", death_cause.view())), carved(todays_date())));
}

std::optional<std::string> ask_record_name()
{
    // Keys pressed before the question appeared must not answer it.
    drop_typed_ahead_keys();
    write_at("(ESC to abort, return to print on screen, or file name)", {LAST_ROW, 0});
    write_at("Character record?", {RECORD_FIELD.row, 0});
    return ask_line(RECORD_FIELD, RECORD_FIELD_WIDTH, empty_erase::ignored);
}

void reveal_belongings()
{
    for (object_rec& item : carried_items) {
        mark_flavour_known(item);
        make_fully_known(item);
    }
    // The bonuses are summed again after the items have changed and before the sheet is drawn or
    // written.
    sum_equipment_bonuses();
}

void show_record()
{
    draw_character_sheet();
    write_at("Type ESC to skip the inventory:", {LAST_ROW, 0});
    if (read_key() == ESCAPE)
        return;

    clear_screen();
    show_message("You are using:");
    list_worn_items(weights::shown, 0);
    acknowledge_message();

    show_message("You are carrying:");
    // The list of worn items is still on the screen and might be longer than that of the pack.
    wipe_from_row(MESSAGE_ROW + 1);
    // Both ends of the range count: a pack of 5 gives 0 to 4.
    list_pack_items({0, pack_count - 1}, weights::shown, 0);
    acknowledge_message();
}

} // namespace

void retire_winner()
{
    death_cause = "Ripe Old Age";
    dungeon_level = 0;
    restore_experience();

    player_misc& misc = player.misc;
    misc.level += RETIREMENT_LEVELS;
    // Both additions stop at a limit instead of overflowing. In final_score the gold is worth up
    // to 2,500 points and the experience up to 5,000,000, while depth 0 takes away the points for
    // the present level.
    add_capped(misc.gold, RETIREMENT_GOLD);
    add_capped(misc.peak_exp, RETIREMENT_EXPERIENCE);
    // Experience is copied from its peak after the bonus, so the two end up equal.
    misc.exp = misc.peak_exp;

    draw_picture(format_text(CROWN, royal_title()));
    drop_typed_ahead_keys();
    wait_for_key_line(LAST_ROW);
}

void rip_screen()
{
    draw_tombstone();
    // ESC gives no name and ends the loop with nothing revealed. An empty name shows the record on
    // the screen, and a file that cannot be written leads back to the question.
    while (const std::optional<std::string> file_name = ask_record_name()) {
        reveal_belongings();
        if (file_name->empty())
            return show_record();
        if (write_character_sheet(*file_name))
            return;
    }
}

} // namespace zovar
