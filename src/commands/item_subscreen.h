#pragma once

#include "terminal/display.h"

#include <cstdint>

// The list that the inventory command lays over the right part of the screen.
namespace zovar {

enum class item_list : std::uint8_t { none, equipment, pack, wearables, help };

/// The list that is shown. It is remembered while the sub-screen is down for a turn.
item_list sub_screen();

/// Starts again on a screen that has no list on it.
void reset_item_subscreen();

/// Shows a list in place of the one before, unless it is the same.
void redraw_item_subscreen(item_list list);

/// Draws the present list again, as the items are now.
void refresh_item_subscreen();

/// Says what the list shows, and asks below it for the next key of the inventory command.
key_code ask_item_command();

} // namespace zovar
