#pragma once

#include "terminal/keys.h"
#include "zovar/position.h"

#include <optional>
#include <string_view>

namespace zovar {

/// Puts a prompt on the message line, reads one key and clears the line again.
key_code ask_key(std::string_view prompt);

/// Only y and Y are yes.
bool ask_yes_no(std::string_view prompt);

/// Writes "[Press any key to continue.]" on a row and reads that key.
key_code ask_any_key(int row);

/// The same, and clears the row afterwards.
void wait_for_key_line(int row);

/// The keypad digit for a direction letter of the rogue-like keys; any other key is left as it is.
key_code roguelike_direction_key(key_code key);

/// The direction that a key names in the player's key set, `direction::here` among them.
std::optional<direction> direction_of_key(key_code key);

/// Asks for one of the eight directions; a repeated command gets its last one unasked.
/// ESC gives none and makes the command free.
std::optional<direction> ask_direction(std::string_view prompt = "Which direction?");

} // namespace zovar
