/*
 * Works wand-like effects along a line from the player. Most go through strike_first_creature,
 * which finds one slot and hands it to the effect; polymorph and teleport walk the line
 * themselves. The effects change the creature's record or pass the slot on to the damage, spawning
 * and teleport code, and their result travels back to the caller unchanged.
 */
#include "magic/aimed_effects.h"

#include "base/counter.h"
#include "base/random.h"
#include "catalogue/creatures.h"
#include "combat/creature_damage.h"
#include "level/spawning.h"
#include "level/teleport.h"
#include "magic/reach.h"

namespace zovar {

namespace {

/// What `effect` says of the slot of the first creature in a direction, or false if there is none.
template <typename Effect>
bool strike_first_creature(direction way, Effect effect)
{
    const std::optional<int> slot = first_creature_along(way);
    // With no creature on the line the effect is not called, so effects can count on a slot that
    // is in use.
    return slot && effect(*slot);
}

bool confuse(int slot)
{
    constexpr int EXTRA_TURNS = 3;
    constexpr int FIRST_TURNS_BELOW = 16;

    monster_rec& creature = monster_list[slot];
    // This comes before the resistance roll, so a creature that shrugs off the confusion still
    // wakes up.
    if (!race_of(creature).is(RD_NO_SLEEP))
        creature.sleep = 0;
    if (resists_stupor(creature)) {
        tell_unaffected(creature);
        return false;
    }
    // A first dose lasts 0 to 15 turns plus the 3 below, so 3 to 18; a repeated one adds just the
    // 3. Even a roll of 0 therefore confuses.
    if (creature.confused_turns == 0)
        add_capped(creature.confused_turns, rand_below(FIRST_TURNS_BELOW));
    add_capped(creature.confused_turns, EXTRA_TURNS);
    tell_of(creature, "%s appears confused.");
    return true;
}

bool drain_life(int slot)
{
    constexpr int DAMAGE = 75;

    const monster_rec& creature = monster_list[slot];
    // The undead take no damage, but the player learns what they are.
    if (race_of(creature).is(RD_UNDEAD)) {
        memory_of(creature).defence_seen |= RD_UNDEAD;
        return false;
    }
    hurt_and_report(slot, DAMAGE, AGONY);
    return true;
}

} // namespace

bool change_speed_along(direction way, pace change)
{
    return strike_first_creature(way, [change](int slot) {
        monster_rec& creature = monster_list[slot];
        const bool changed = try_to_change_speed(creature, change);
        // try_to_change_speed wakes only those that give way; this also wakes one that resisted.
        creature.sleep = 0;
        tell_of_speed(creature, change, changed);
        return changed;
    });
}

bool confuse_along(direction way)
{
    return strike_first_creature(way, confuse);
}

bool sleep_along(direction way)
{
    return strike_first_creature(way, [](int slot) {
        const bool fell_asleep = try_to_sleep(monster_list[slot]);
        tell_of_sleep(monster_list[slot], fell_asleep);
        return fell_asleep;
    });
}

bool heal_along(direction way)
{
    return strike_first_creature(way, [](int slot) {
        // Healing is negative damage, here 4 to 24 points.
        hurt_creature(slot, -dice_total({4, 6}));
        return true;
    });
}

bool drain_life_along(direction way)
{
    return strike_first_creature(way, drain_life);
}

bool clone_along(direction way)
{
    return strike_first_creature(way, [](int slot) {
        monster_rec& creature = monster_list[slot];
        creature.sleep = 0;
        // It is not the parent's turn, so no slot has to stay in place for it.
        return breed_creature(creature.where(), creature.race, NO_CREATURE);
    });
}

bool polymorph_along(direction way)
{
    for (const int slot : creatures_along(way)) {
        // Each creature gets its own roll. The walk ends with the first that fails it, even if
        // polymorph then finds no slot for the replacement.
        if (!resists_change(monster_list[slot]))
            return polymorph(slot);
        tell_unaffected(monster_list[slot]);
    }
    return false;
}

bool teleport_other_along(direction way)
{
    // This is only the first reach: send_creature_away looks further when it keeps finding
    // occupied squares.
    constexpr int DISTANCE = 20;

    bool any = false;
    for (const int slot : creatures_along(way)) {
        monster_list[slot].sleep = 0;
        send_creature_away(slot, DISTANCE);
        any = true;
    }
    return any;
}

} // namespace zovar
