#include "items/worth.h"

#include "base/counter.h"
#include "catalogue/objects.h"
#include "items/flavours.h"

#include <algorithm>

namespace zovar {
namespace {

constexpr int GOLD_PER_MISSILE_BONUS = 5;
constexpr int CHARGES_WORTH_THE_DEVICE = 20;

/// What is offered on the chance, for an object whose flavour tells the player nothing yet.
int worth_by_look(object_category tval)
{
    switch (tval) {
    case TV_STAFF:  return 70;
    case TV_WAND:   return 50;
    case TV_AMULET:
    case TV_RING:   return 45;
    case TV_FOOD:   return 1;
    default:        return 20; // scrolls and potions
    }
}

/// Nobody wants a weapon with any penalty, whatever its other bonuses.
std::int64_t weapon_worth(const object_rec& weapon, std::int64_t gold_per_bonus)
{
    if (weapon.to_hit < 0 || weapon.to_dam < 0 || weapon.to_ac < 0)
        return 0;
    return weapon.cost + gold_per_bonus * (weapon.to_hit + weapon.to_dam + weapon.to_ac);
}

std::int64_t armour_worth(const object_rec& armour)
{
    return armour.to_ac < 0 ? 0 : armour.cost + std::int64_t{GOLD_PER_BONUS} * armour.to_ac;
}

std::int64_t digger_worth(const object_rec& digger)
{
    const int bonus = digger.p1 - object_kinds[digger.kind].p1;
    return digger.p1 < 0 ? 0 : std::max<std::int64_t>(digger.cost + std::int64_t{GOLD_PER_BONUS} * bonus, 0);
}

std::int64_t identified_worth(const object_rec& item)
{
    if (item.is_melee_weapon() || item.tval == TV_LAUNCHER)
        return weapon_worth(item, GOLD_PER_BONUS);
    if (item.is_missile())
        return weapon_worth(item, GOLD_PER_MISSILE_BONUS);
    if (item.is_armour())
        return armour_worth(item);
    if (item.tval == TV_DIGGER)
        return digger_worth(item);
    if (item.tval == TV_STAFF || item.tval == TV_WAND)
        return item.cost + std::int64_t{item.p1} * (item.cost / CHARGES_WORTH_THE_DEVICE);
    return item.cost;
}

/// Whether its `cost` would give away what the magic roll made of it.
bool price_tells_magic(const object_rec& item)
{
    return item.is_missile() || (item.tval >= TV_LAUNCHER && item.tval <= TV_RING);
}

std::int64_t worth_of_one(const object_rec& item)
{
    if (!flavour_is_known(item))
        return worth_by_look(item.tval);
    if (item.is_identified())
        return identified_worth(item);
    return price_tells_magic(item) ? object_kinds[item.kind].cost : item.cost;
}

} // namespace

std::int32_t object_worth(const object_rec& item)
{
    if ((item.known_bits & KN_CURSE_FELT) != 0)
        return 0;
    return capped<std::int32_t>(worth_of_one(item) * (item.is_one_unit() ? item.number : 1));
}

} // namespace zovar
