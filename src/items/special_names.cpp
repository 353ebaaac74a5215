/*
 * Gives an object a special name, either one passed in or one drawn by weight from a table, and
 * adds its bonuses.
 */
#include "items/special_names.h"

#include "base/random.h"

namespace zovar {
namespace {

int roll(rolled_amount amount)
{
    return (amount.base + (amount.die > 0 ? rand_1_to(amount.die) : 0)) * amount.factor;
}

} // namespace

void give_name(object_rec& item, const special_name& name)
{
    item.suffix = name.suffix;
    item.flags |= name.flags;
    item.known_bits |= name.known_bits;
    item.to_hit += name.to_hit;
    item.to_dam += name.to_dam;
    item.to_ac += roll(name.to_ac);
    item.p1 += roll(name.p1);
    // Uses p1 after the roll above: if SFX_HOLY_AVENGER brings p1 from 0 to 3, this adds 10000 +
    // 500 * 3 = 11500.
    item.cost += name.cost + name.cost_per_p1 * item.p1;
}

void give_random_name(object_rec& item, std::span<const special_name> table)
{
    int chances = 0;
    for (const special_name& name : table)
        chances += name.chances;

    int draw = rand_below(chances);
    for (const special_name& name : table) {
        draw -= name.chances;
        if (draw < 0)
            return give_name(item, name);
    }
}

} // namespace zovar
