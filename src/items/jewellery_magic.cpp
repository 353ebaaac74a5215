/*
 * Rolls the bonuses, price and curse of a new ring or amulet, writing straight into the object.
 * The entry point at the end picks a routine by kind, and a kind without a case leaves with its
 * values as they were. Most routines add to what the object already holds, so rolling the same
 * jewel twice would add twice. Where a curse is possible it comes last, since it negates whatever
 * stands in the fields at that moment.
 */
#include "items/jewellery_magic.h"

#include "base/random.h"
#include "items/worth.h"

namespace zovar {
namespace {

constexpr int SEARCHING_PER_BONUS = 5;
constexpr int GOLD_PER_SEARCHING = 50;

/// A curse turns all that a ring or amulet gives, and its price, into the opposite.
void curse_jewel(object_rec& jewel)
{
    // A second call would make the values positive again yet leave the flag set, so a jewel may
    // pass here only once.
    for (std::int16_t* const value : {&jewel.p1, &jewel.to_hit, &jewel.to_dam, &jewel.to_ac})
        *value = static_cast<std::int16_t>(-*value);
    jewel.cost = -jewel.cost;
    jewel.flags |= IF_CURSED;
}

/// Raises one value of a jewel, and its price with it.
void improve(object_rec& jewel, std::int16_t object_rec::* value, int amount,
             int gold_per_point = GOLD_PER_BONUS)
{
    jewel.*value += amount;
    jewel.cost += amount * gold_per_point;
}

void roll_ability_jewel(object_rec& jewel, const magic_odds& odds)
{
    if (!percent_chance(odds.cursed))
        return improve(jewel, &object_rec::p1, odds.bonus(1, 10));
    // The roll is not paid for here: with `p1` at 0 and a roll of 3, the jewel ends at -3 and its
    // price is just the starting price negated.
    jewel.p1 += odds.bonus(1, 20);
    curse_jewel(jewel);
}

void roll_ring_of_speed(object_rec& ring, const magic_odds& odds)
{
    if (percent_chance(odds.cursed)) {
        ring.p1 += rand_1_to(3);
        curse_jewel(ring);
    } else {
        // Without a curse the bonus is exactly 1, whatever the depth; only the cursed ring has a
        // varying size.
        ring.p1 = 1;
    }
}

void roll_ring_of_searching(object_rec& ring, const magic_odds& odds)
{
    // The price counts points of `p1`, not rolls: a roll of 2 adds 10 points and 500 gold, and a
    // curse then negates both.
    improve(ring, &object_rec::p1, SEARCHING_PER_BONUS * odds.bonus(1, 20), GOLD_PER_SEARCHING);
    if (percent_chance(odds.cursed))
        curse_jewel(ring);
}

void roll_combat_ring(object_rec& ring, std::int16_t object_rec::* value, const magic_odds& odds)
{
    improve(ring, value, odds.bonus(1, 20));
    if (percent_chance(odds.cursed))
        curse_jewel(ring);
}

void roll_ring_of_slaying(object_rec& ring, const magic_odds& odds)
{
    // Makes the name show both combat bonuses once the ring is identified, even if one is zero.
    ring.known_bits |= KN_ALWAYS_BONUS;
    improve(ring, &object_rec::to_dam, odds.bonus(1, 25));
    improve(ring, &object_rec::to_hit, odds.bonus(1, 25));
    if (percent_chance(odds.cursed))
        curse_jewel(ring);
}

void roll_amulet_of_searching(object_rec& amulet, const magic_odds& odds)
{
    // The price waits for the curse check, so a roll of 3 adds 15 points, and 750 gold only if no
    // curse falls.
    amulet.p1 += SEARCHING_PER_BONUS * odds.bonus(1, 25);
    if (percent_chance(odds.cursed))
        curse_jewel(amulet);
    else
        amulet.cost += GOLD_PER_SEARCHING * amulet.p1;
}

void roll_amulet_of_the_magi(object_rec& amulet, const magic_odds& odds)
{
    constexpr int GOLD_PER_POINT = 20;
    improve(amulet, &object_rec::p1, SEARCHING_PER_BONUS * odds.bonus(1, 25), GOLD_PER_POINT);
}

} // namespace

void roll_jewellery(object_rec& jewel, const magic_odds& odds)
{
    // Here `p1` says which ability is sustained, and is no bonus.
    if (jewel.has(IF_SUSTAIN))
        jewel.known_bits |= KN_HIDE_P1;

    switch (jewel.kind) {
    case RING_OF_STRENGTH:
    case RING_OF_DEXTERITY:
    case RING_OF_CONSTITUTION:
    case RING_OF_INTELLIGENCE:
    case AMULET_OF_WISDOM:
    case AMULET_OF_CHARISMA:      return roll_ability_jewel(jewel, odds);
    case RING_OF_SPEED:           return roll_ring_of_speed(jewel, odds);
    case RING_OF_SEARCHING:       return roll_ring_of_searching(jewel, odds);
    case RING_OF_INCREASE_DAMAGE: return roll_combat_ring(jewel, &object_rec::to_dam, odds);
    case RING_OF_INCREASE_TO_HIT: return roll_combat_ring(jewel, &object_rec::to_hit, odds);
    case RING_OF_PROTECTION:      return roll_combat_ring(jewel, &object_rec::to_ac, odds);
    case RING_OF_SLAYING:         return roll_ring_of_slaying(jewel, odds);
    case AMULET_OF_SEARCHING:     return roll_amulet_of_searching(jewel, odds);
    case AMULET_OF_THE_MAGI:      return roll_amulet_of_the_magi(jewel, odds);
    default:                      return;
    }
}

} // namespace zovar
