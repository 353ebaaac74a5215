#pragma once

#include "zovar/player.h"

#include <string_view>

namespace zovar {

/// "spell" for an arcane class, "prayer" for any other.
std::string_view spell_word();

/// Intelligence for an arcane class, wisdom for any other.
ability casting_ability();

/// How many levels the character has had spells for, this one included; 0 or less before the first.
int casting_level();

/// Forgets or remembers spells to suit level and casting ability, and counts those that may be learnt.
/// Only for a class with a realm.
void update_known_spells();

/// Brings spells and mana up to date after a change of level or casting ability. Any class may call it.
void update_spells_and_mana();

/// 5 to 95.
int casting_fail_percent(int spell);

} // namespace zovar
