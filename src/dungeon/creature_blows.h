#pragma once

namespace zovar {

/// A creature strikes at the player with each of its blows.
void creature_melee(int slot);

} // namespace zovar
