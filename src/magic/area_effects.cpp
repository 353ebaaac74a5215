/*
 * Applies one effect to many creatures, picked by adjacency, sight, nearness or map symbol. Each
 * function walks a set of squares or slots and leaves the rolls and messages for sleep and speed
 * to the shared single-creature helpers. Several effects also work on creatures the player cannot
 * see, but then give no message and do not count towards the result. The removal spells use
 * purge_creature directly, with no roll and no damage.
 */
#include "magic/area_effects.h"

#include "base/counter.h"
#include "base/random.h"
#include "catalogue/creatures.h"
#include "combat/creature_damage.h"
#include "level/creature_list.h"
#include "magic/reach.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"

namespace zovar {

namespace {

/// One above the character's own level is turned only by luck.
bool stands_its_ground(const monster_rec& undead)
{
    // At character level 20, undead of level 20 are always turned, while those of level 21 hold
    // out four times in five.
    return race_of(undead).level > player.misc.level && !one_in(5);
}

bool wins_the_game(int slot)
{
    return race_of(monster_list[slot]).behaves(RM_WINNER);
}

} // namespace

bool sleep_adjacent_creatures()
{
    bool noticed = false;
    for (const position at : around(player_position())) {
        if (!cell_at(at).holds_creature())
            continue;
        const bool fell_asleep = try_to_sleep(creature_at(at));
        // Unlike sleep_in_sight, this reports on unseen neighbours too.
        tell_of_sleep(creature_at(at), fell_asleep);
        noticed |= fell_asleep;
    }
    return noticed;
}

bool sleep_in_sight()
{
    bool noticed = false;
    for (const int slot : creatures_in_sight()) {
        monster_rec& creature = monster_list[slot];
        const bool fell_asleep = try_to_sleep(creature);
        // The sleep has already taken hold by now; visibility decides only what the player is
        // told.
        if (creature.visible) {
            tell_of_sleep(creature, fell_asleep);
            noticed |= fell_asleep;
        }
    }
    return noticed;
}

bool change_speed_in_sight(pace change)
{
    bool noticed = false;
    for (const int slot : creatures_in_sight()) {
        monster_rec& creature = monster_list[slot];
        const bool changed = try_to_change_speed(creature, change);
        if (creature.visible) {
            // One whose speed changed is awake already, so this matters for a visible creature
            // that resisted.
            creature.sleep = 0;
            tell_of_speed(creature, change, changed);
            noticed |= changed;
        }
    }
    return noticed;
}

bool dispel_in_sight(std::uint16_t nature, int most_damage)
{
    bool any = false;
    for (const int slot : creatures_in_sight()) {
        const monster_rec& creature = monster_list[slot];
        if (!race_of(creature).is(nature))
            continue;
        // Noted before the blow, which the creature may not survive.
        memory_of(creature).defence_seen |= nature;
        hurt_and_report(slot, rand_1_to(most_damage),
                        {.if_it_lives = "%s shudders.", .if_it_dies = "%s dissolves!"});
        any = true;
    }
    return any;
}

bool rout_undead_in_sight()
{
    bool noticed = false;
    for (const int slot : creatures_in_sight()) {
        monster_rec& creature = monster_list[slot];
        if (!race_of(creature).is(RD_UNDEAD))
            continue;
        if (stands_its_ground(creature)) {
            if (creature.visible)
                tell_unaffected(creature);
            continue;
        }
        // The turns are set, not added, so they replace any confusion already there. At character
        // level 30 that is 30 turns, and the cap keeps the number within the byte.
        creature.confused_turns = capped<std::uint8_t>(player.misc.level);
        if (creature.visible) {
            tell_of(creature, "%s runs frantically!");
            memory_of(creature).defence_seen |= RD_UNDEAD;
            noticed = true;
        }
    }
    return noticed;
}

bool polymorph_nearby()
{
    bool noticed = false;
    for (const int slot : creatures_nearby())
        if (!wins_the_game(slot))
            noticed = polymorph(slot);
    return noticed;
}

void exterminate_nearby()
{
    // The winning creature is tested for before the purge, while its slot still tells its race.
    for (const int slot : creatures_nearby())
        if (!wins_the_game(slot))
            purge_creature(slot);
}

void exterminate_symbol()
{
    // The key is asked for once and compared with each race's symbol, so a key that matches
    // nothing removes nothing.
    const key_code symbol = ask_key("Which type of creature do you wish exterminated?");
    for (const int slot : creature_slots()) {
        const monster_race& race = race_of(monster_list[slot]);
        if (static_cast<key_code>(race.symbol) != symbol)
            continue;
        if (wins_the_game(slot))
            show_message("The %s is unaffected.", race.name);
        else
            purge_creature(slot);
    }
}

} // namespace zovar
