#include "items/fragility.h"

#include "base/random.h"
#include "items/pack.h"

#include <algorithm>
#include <initializer_list>

namespace zovar {
namespace {

bool is_among(const object_rec& item, std::initializer_list<object_category> categories)
{
    return std::ranges::find(categories, item.tval) != categories.end();
}

/// The arms and armour that are made largely of wood, cloth or leather.
bool is_soft_gear(const object_rec& item)
{
    return is_among(
        item, {TV_ARROW, TV_LAUNCHER, TV_HAFTED, TV_POLEARM, TV_BOOTS, TV_GLOVES, TV_CLOAK, TV_SOFT_ARMOUR});
}

bool is_staff_or_scroll(const object_rec& item)
{
    return is_among(item, {TV_STAFF, TV_SCROLL_1, TV_SCROLL_2});
}

bool is_bottled(const object_rec& item)
{
    return is_among(item, {TV_POTION_1, TV_POTION_2, TV_FLASK});
}

bool is_food_or_door(const object_rec& item)
{
    return is_among(item, {TV_FOOD, TV_OPEN_DOOR, TV_CLOSED_DOOR});
}

} // namespace

bool item_hurt_by_nothing(const object_rec& /*item*/)
{
    return false;
}

bool item_hurt_by_gas(const object_rec& item)
{
    return is_among(item, {TV_SWORD, TV_HELM, TV_SHIELD, TV_HARD_ARMOUR, TV_WAND});
}

bool item_hurt_by_fire(const object_rec& item)
{
    return is_soft_gear(item) ? !item.has(IF_RES_FIRE) : is_staff_or_scroll(item);
}

bool item_hurt_by_frost(const object_rec& item)
{
    return is_bottled(item);
}

bool item_hurt_by_acid(const object_rec& item)
{
    if (is_soft_gear(item) || item.tval == TV_BOLT)
        return !item.has(IF_RES_ACID);
    return is_among(item, {TV_JUNK, TV_CHEST});
}

bool item_hurt_by_lightning(const object_rec& item)
{
    return is_among(item, {TV_SPIKE, TV_RING, TV_WAND});
}

bool floor_item_hurt_by_acid(const object_rec& item)
{
    if (is_soft_gear(item) || item.is_armour())
        return !item.has(IF_RES_ACID);
    return is_staff_or_scroll(item) || is_food_or_door(item);
}

bool floor_item_hurt_by_fire(const object_rec& item)
{
    return item_hurt_by_fire(item) || is_bottled(item) || is_food_or_door(item);
}

int ruin_pack_items(item_test hurt_by, int percent)
{
    int ruined = 0;
    // A stack that moves up into the place of a ruined one is spared.
    for (int slot = 0; slot < pack_count; ++slot) {
        if (hurt_by(carried_items[slot]) && rand_1_to(100) < percent) {
            pack_decrement(slot);
            ++ruined;
        }
    }
    return ruined;
}

} // namespace zovar
