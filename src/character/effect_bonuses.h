#pragma once

namespace zovar {

/// What a timed effect adds for as long as its state bit is set.
struct effect_bonus {
    int hit_points = 0;
    int skill = 0; ///< at fighting and at shooting
    int armour = 0;
};

inline constexpr effect_bonus HEROISM_BONUS{.hit_points = 10, .skill = 12};
inline constexpr effect_bonus SUPER_HEROISM_BONUS{.hit_points = 20, .skill = 24};
inline constexpr effect_bonus INVULNERABILITY_BONUS{.armour = 100};
inline constexpr effect_bonus BLESSING_BONUS{.skill = 5, .armour = 2};

} // namespace zovar
