#include "items/heavy_weapons.h"

#include "zovar/player.h"

namespace zovar {

int heaviest_weapon()
{
    constexpr int WEIGHT_PER_STRENGTH = 15;
    return effective_score(STR) * WEIGHT_PER_STRENGTH;
}

bool too_heavy_to_wield(const object_rec& weapon)
{
    return weapon.weight > heaviest_weapon();
}

} // namespace zovar
