#pragma once

namespace zovar {

/// The dialogue that makes a new character.
void roll_up_character();

/// Empties pack and equipment, and packs what the class starts with.
void give_starting_kit();

} // namespace zovar
