#pragma once

namespace zovar {

/// What a depth promises. The chances are in percent.
struct magic_odds {
    int level = 0;
    int good = 0;    ///< of a bonus
    int special = 0; ///< of a special name on top of it
    int cursed = 0;  ///< of a curse, failing the bonus

    explicit magic_odds(int depth);

    /// `object_bonus` at this depth.
    [[nodiscard]] int bonus(int base, int max_spread) const;
};

/// At least `base`, and more by a tenth of a normal deviate whose spread widens with the level.
int object_bonus(int base, int max_spread, int level);

} // namespace zovar
