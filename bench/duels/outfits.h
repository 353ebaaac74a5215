#pragma once

#include "zovar/object.h"
#include "zovar/player.h"

#include <cstdint>
#include <vector>

// What the reference characters own: what a careful player has bought or found by then, without great luck.
namespace zovar::duels {

/// Something worn or wielded. The plus goes where its category has one: to hit and damage, armour or `p1`.
struct gear {
    object_id kind = NOTHING;
    int plus = 0;
    std::uint32_t powers = 0;
};

struct supply {
    object_id kind = NOTHING;
    int count = 0;
};

struct outfit {
    int from_depth = 0;
    int ability_potions = 0; ///< drunk so far, of each of strength, intelligence, dexterity and constitution
    std::vector<gear> worn{};
    std::vector<supply> potions{};
};

/// For a Warrior or a Mage.
outfit outfit_for_depth(class_id profession, int depth);

/// The best that the stores sell.
const outfit& shop_outfit(class_id profession);

/// The fruit of a long stay on the deepest levels.
const outfit& deep_outfit();

} // namespace zovar::duels
