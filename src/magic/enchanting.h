#pragma once

namespace zovar {

// Magic on the equipment. Each says whether there was anything for it to work on.

bool enchant_weapon_to_hit();
bool enchant_weapon_to_damage();
bool greatly_enchant_weapon();
bool curse_weapon();

// These choose the piece themselves.
bool enchant_armour();
bool greatly_enchant_armour();
bool curse_armour();

/// Lifts the curses from all equipment but the light and the spare weapon.
bool remove_curses();

} // namespace zovar
