#pragma once

#include <string_view>

namespace zovar {

/// Wakes and hurts a creature, or heals it for negative damage, and says whether it died. A dead creature's
/// slot may hold another at once. The experience is added, but the caller runs `advance_levels`.
bool hurt_creature(int slot, int damage);

/// What to say of a creature that has been hurt: printf formats for its name, or nothing if empty.
struct hurt_report {
    std::string_view if_it_lives{};
    std::string_view if_it_dies{};
};

/// Hurts a creature, says what became of it, and advances the player after a kill.
bool hurt_and_report(int slot, int damage, const hurt_report& report);

} // namespace zovar
