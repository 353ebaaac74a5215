#pragma once

#include <string_view>

namespace zovar {

/// "spell" for an arcane class, "prayer" for any other.
std::string_view spell_word();

/// Forgets or remembers spells to suit level and casting ability, and counts those that may be learnt.
/// Only for a class with a realm.
void update_known_spells();

/// 5 to 95.
int casting_fail_percent(int spell);

} // namespace zovar
