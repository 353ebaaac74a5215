#include "commands/maps.h"

#include "base/format.h"
#include "level/squares.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "view/map_view.h"
#include "view/sight.h"
#include "zovar/options.h"
#include "zovar/player.h"

#include <array>
#include <string>
#include <utility>

namespace zovar {
namespace {

/// So many squares each way make one character of the overview.
constexpr int REDUCTION = 3;
constexpr int OVERVIEW_HEIGHT = DUNGEON_HEIGHT / REDUCTION;
constexpr int OVERVIEW_WIDTH = DUNGEON_WIDTH / REDUCTION;

// The double-lined box of code page 437.
constexpr char BOX_SIDE = '\xBA';
constexpr char BOX_EDGE = '\xCD';
constexpr char BOX_TOP_LEFT = '\xC9';
constexpr char BOX_TOP_RIGHT = '\xBB';
constexpr char BOX_BOTTOM_LEFT = '\xC8';
constexpr char BOX_BOTTOM_RIGHT = '\xBC';

/// Of its nine squares, a character shows the one with the highest priority. Where a configured symbol is
/// also one of the fixed ones, the first entry here decides.
int priority_of(char symbol)
{
    // clang-format off
    const auto priorities = std::to_array<std::pair<char, int>>({
        {' ', -15}, {'\'', -3}, {SEAM_SYMBOL, -4}, {floor_symbol, -10}, {wall_symbol, -5},
        {PLAYER_SYMBOL, 10}, {'>', 5}, {'<', 5}});
    // clang-format on
    for (const auto& [listed, priority] : priorities) {
        if (listed == symbol)
            return priority;
    }
    return 0;
}

std::string overview_line(int row)
{
    std::string line(OVERVIEW_WIDTH, ' ');
    for (const position at : rectangle{row * REDUCTION, 0, (row + 1) * REDUCTION - 1, DUNGEON_WIDTH - 1}) {
        const char symbol = cell_display_char(at).symbol;
        char& shown = line[at.col / REDUCTION];
        if (priority_of(symbol) > priority_of(shown))
            shown = symbol;
    }
    return line;
}

/// A character of the overview may be any code, even one that text would take for a line end.
void draw_box_row(int row, char left, const std::string& inside, char right)
{
    position at{row, 0};
    for (const char glyph : left + inside + right) {
        put_glyph(at, glyph, BRIGHT_WHITE);
        ++at.col;
    }
}

std::string_view side_word(int offset, std::string_view before, std::string_view after)
{
    if (offset == 0)
        return "";
    return offset < 0 ? before : after;
}

std::string sector_prompt(position home)
{
    const position offset = position{sector_row, sector_col} - home;
    const std::string relation = offset == position{}
                                     ? ""
                                     : format_text("%s%s of", side_word(offset.row, " North", " South"),
                                                   side_word(offset.col, " West", " East"));
    return format_text("Map sector [%d,%d], which is%s your sector. Look which direction?", sector_row,
                       sector_col, relation);
}

/// Moves the square looked at a sector at a time until the view follows, and says where that leaves it.
position scroll_view(position looked_at, direction way)
{
    const position unit = neighbour({}, way);
    const position step{unit.row * SECTOR_HEIGHT, unit.col * SECTOR_WIDTH};
    while (on_level(looked_at + step)) {
        looked_at = looked_at + step;
        if (bring_into_view(looked_at, sector_choice::forced))
            return looked_at;
    }
    show_message("You've gone past the end of your map.");
    return looked_at;
}

} // namespace

void show_dungeon_overview()
{
    save_screen();
    clear_screen();
    const std::string edge(OVERVIEW_WIDTH, BOX_EDGE);
    draw_box_row(0, BOX_TOP_LEFT, edge, BOX_TOP_RIGHT);
    for (int row = 0; row < OVERVIEW_HEIGHT; ++row)
        draw_box_row(row + 1, BOX_SIDE, overview_line(row), BOX_SIDE);
    draw_box_row(LAST_ROW, BOX_BOTTOM_LEFT, edge, BOX_BOTTOM_RIGHT);
    write_at("Hit any key to continue", {LAST_ROW, 23});

    move_cursor({player_row / REDUCTION + 1, player_col / REDUCTION + 1});
    read_key();
    put_back_screen();
}

void locate_on_map()
{
    if (player_sees_nothing())
        return show_message("You can't see your map.");

    position looked_at = player_position();
    bring_into_view(looked_at, sector_choice::forced);
    const position home{sector_row, sector_col};
    while (const auto way = ask_direction(sector_prompt(home)))
        looked_at = scroll_view(looked_at, *way);
    bring_into_view(player_position());
}

} // namespace zovar
