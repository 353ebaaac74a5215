/*
 * Draws the lists of the inventory command and asks for its next key. The drawing shares one
 * `state`, which remembers the list shown, its left edge and the lowest row reached.
 * `redraw_item_subscreen` changes the list, `refresh_item_subscreen` draws the current one again,
 * and `reset_item_subscreen` forgets everything without touching the screen. `ask_item_command`
 * puts its prompt on the bottom row, so it needs a list drawn first.
 */
#include "commands/item_subscreen.h"

#include "base/format.h"
#include "character/burden.h"
#include "commands/wearing.h"
#include "items/lists.h"
#include "terminal/keys.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "zovar/options.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace zovar {
namespace {

/// No list begins further right, so there is always room for the help and the prompt.
constexpr int RIGHTMOST_LIST_COL = 50;
constexpr int COMMAND_PROMPT_COL = 60;

/// The sub-screen only ever grows, to the left and downwards, so that a list hides all of the one before.
struct item_screen_state {
    item_list sub_screen = item_list::none;
    int list_column = RIGHTMOST_LIST_COL;
    int list_end_row = 0; ///< just below the longest list, where the prompt stands
};

item_screen_state state;

constexpr auto help_lines = std::to_array<std::string_view>({
    "  ESC: exit",
    "  w  : wear or wield object",
    "  t  : take off item",
    "  d  : drop object",
    "  x  : exchange weapons",
    "  i  : inventory of pack",
    "  e  : list used equipment",
});

weights chosen_detail()
{
    return opt_show_weights ? weights::shown : weights::hidden;
}

// Each of these draws a list and says how many rows it has.

int draw_equipment()
{
    // The column goes in as the limit and comes back as the edge used, so the next list starts no
    // further right.
    state.list_column = list_worn_items(chosen_detail(), state.list_column);
    return equipment_count;
}

int draw_pack(slot_range slots)
{
    state.list_column = list_pack_items(slots, chosen_detail(), state.list_column);
    return slots.size();
}

int draw_help()
{
    int row = 0;
    for (const std::string_view line : help_lines)
        replace_line(line, {++row, state.list_column});
    return row;
}

int draw_list()
{
    switch (state.sub_screen) {
    case item_list::equipment: return draw_equipment();
    case item_list::pack:      return draw_pack({0, pack_count - 1});
    case item_list::wearables: return draw_pack(wearable_run());
    case item_list::help:      return draw_help();
    case item_list::none:      break;
    }
    return 0;
}

std::string in_pounds(int tenths)
{
    // Weights are in tenths: 125 becomes 12.5 pounds.
    return format_text("%d.%d pounds", tenths / 10, tenths % 10);
}

std::string pack_heading()
{
    // An empty pack takes the shorter heading even with weights on, since the dash at the end
    // announces a list.
    if (opt_show_weights && pack_count > 0)
        return format_text("You are carrying %s. Your capacity is %s. In your pack is -",
                           in_pounds(pack_weight), in_pounds(carrying_capacity()));
    return format_text("You are carrying %s. In your pack there is %s", in_pounds(pack_weight),
                       pack_count > 0 ? "-" : "nothing.");
}

std::string heading()
{
    switch (state.sub_screen) {
    case item_list::equipment: return equipment_count > 0 ? "You are using -" : "You are not using anything.";
    case item_list::pack:      return pack_heading();
    case item_list::wearables:
        return wearable_run().empty() ? "You have nothing you could wield." : "You could wield -";
    case item_list::help: return "Allowed commands:";
    case item_list::none: break;
    }
    return {};
}

} // namespace

item_list sub_screen()
{
    return state.sub_screen;
}

void reset_item_subscreen()
{
    state = {};
}

void redraw_item_subscreen(item_list list)
{
    // A list already up is not drawn again. To force that, call `refresh_item_subscreen` or reset
    // the state first.
    if (list == state.sub_screen)
        return;
    state.sub_screen = list;
    refresh_item_subscreen();
}

void refresh_item_subscreen()
{
    const int rows = draw_list();
    state.list_end_row = std::max(state.list_end_row, rows + 1);
    // After 8 rows of equipment the end row is 9; a pack of 3 keeps it there and wipes rows 4 to
    // 9, so nothing of the longer list is left.
    for (int row = rows + 1; row <= state.list_end_row; ++row)
        erase_line({row, state.list_column});
}

key_code ask_item_command()
{
    show_prompt(heading());
    // The list's edge is at column 50 or less, left of the prompt at 60, so erasing from it clears
    // the prompt as well.
    const position prompt_line{state.list_end_row, state.list_column};
    erase_line(prompt_line);
    write_at("e/i/t/w/x/d/?/ESC:", {state.list_end_row, COMMAND_PROMPT_COL});
    const key_code key = read_key();
    erase_line(prompt_line);
    return key;
}

} // namespace zovar
