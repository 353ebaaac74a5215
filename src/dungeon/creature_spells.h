#pragma once

namespace zovar {

/// Gives a creature its chance to cast a spell or to breathe at the player, and says whether it did.
bool creature_casts(int slot);

} // namespace zovar
