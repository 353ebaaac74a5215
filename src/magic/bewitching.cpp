/*
 * Holds the resistance rolls, changes and messages that aimed and area magic share. A try_
 * function rolls, alters the creature and returns whether it gave way; the caller passes that to
 * the matching tell_ function, or keeps quiet if the creature is unseen.
 */
#include "magic/bewitching.h"

#include "base/counter.h"
#include "base/random.h"
#include "catalogue/creatures.h"
#include "combat/creature_names.h"
#include "level/creature_list.h"
#include "level/spawning.h"
#include "terminal/messages.h"

namespace zovar {

namespace {

constexpr std::int16_t ENCHANTED_SLEEP = 500;

/// To be set against the creature's level.
int resistance_roll()
{
    return rand_1_to(MAX_CREATURE_LEVEL);
}

} // namespace

void tell_of(const monster_rec& creature, std::string_view format)
{
    show_message(format, creature_subject(creature));
}

void tell_unaffected(const monster_rec& creature)
{
    tell_of(creature, "%s is unaffected.");
}

bool resists_stupor(const monster_rec& creature)
{
    const monster_race& race = race_of(creature);
    // The mask records the flag only for kinds that have it, so others teach the player nothing.
    if (creature.visible)
        memory_of(creature).defence_seen |= race.defence_flags & RD_NO_SLEEP;
    // At level 10 this resists on rolls of 1 to 9, whereas resists_change also resists on a 10.
    return resistance_roll() < race.level || race.is(RD_NO_SLEEP);
}

bool resists_change(const monster_rec& creature)
{
    return resistance_roll() <= race_of(creature).level;
}

bool try_to_sleep(monster_rec& creature)
{
    if (resists_stupor(creature))
        return false;
    creature.sleep = ENCHANTED_SLEEP;
    return true;
}

void tell_of_sleep(const monster_rec& creature, bool fell_asleep)
{
    if (fell_asleep)
        tell_of(creature, "%s falls asleep.");
    else
        tell_unaffected(creature);
}

bool try_to_change_speed(monster_rec& creature, pace change)
{
    // The pace is tested first, so hasting makes no roll.
    if (change == pace::slower && resists_change(creature))
        return false;
    add_capped(creature.speed, static_cast<int>(change));
    creature.sleep = 0;
    return true;
}

void tell_of_speed(const monster_rec& creature, pace change, bool changed)
{
    if (changed)
        tell_of(creature, change == pace::faster ? "%s starts moving faster." : "%s starts moving slower.");
    else
        tell_unaffected(creature);
}

bool polymorph(int slot)
{
    // The square is read before the purge, which also frees it for the newcomer. If the spawn
    // fails, the old creature is gone all the same.
    const position at = monster_list[slot].where();
    purge_creature(slot);
    return spawn_creature(at, random_dungeon_kind(), wakefulness::awake);
}

} // namespace zovar
