/*
 * Sets off floor traps, store entrances and trapped chests. `spring_trap` reveals a hidden trap,
 * rolls its damage and takes its name, then either opens a store or passes a `sprung_trap` to the
 * handler for its type. Handlers may clear or replace the object on the square, so they work from
 * that bundle and not from the floor. `set_off_chest` works differently: a chest can hold several
 * traps at once, and each of them goes off in turn.
 */
#include "commands/traps.h"

#include "base/counter.h"
#include "base/random.h"
#include "catalogue/objects.h"
#include "character/abilities.h"
#include "character/health.h"
#include "combat/attack_rolls.h"
#include "commands/store_screen.h"
#include "items/generation.h"
#include "items/naming.h"
#include "level/floor_objects.h"
#include "level/spawning.h"
#include "terminal/messages.h"
#include "view/light.h"
#include "zovar/game.h"

#include <string>

namespace zovar {
namespace {

/// How well a trap shoots its arrow or dart.
constexpr int TRAP_AIM = 125;

constexpr int CHEST_GUARDIANS = 3;
// Five dice of eight sides, so 5 to 40 damage.
constexpr dice CHEST_EXPLOSION{5, 8};

/// A trap in the act of going off.
struct sprung_trap {
    position at;
    int damage = 0;
    // An own copy of the text, since the object it describes may be gone by the time it is used.
    std::string name{};

    void hurt() const { hurt_player(damage, name); }
};

// Speaks only on a miss. After a hit the caller gives the message, which depends on what the
// missile does.
bool shot_hits(std::string_view if_it_misses = "A small dart barely misses you.")
{
    if (roll_to_hit_player(TRAP_AIM, 0))
        return true;
    show_message(if_it_misses);
    return false;
}

/// Whether free action shrugs off a trap that would hold or slow the player; if so, it says so.
bool acts_freely()
{
    // Callers must stop when this returns true, as the effect itself is left to them.
    if (player.status.free_action)
        show_message("You are unaffected.");
    return player.status.free_action;
}

void summon_around(position at, int count)
{
    for (int summoned = 0; summoned < count; ++summoned)
        call_up_creature(at, wakefulness::awake);
}

void fall(const sprung_trap& trap, std::string_view message)
{
    show_message(message);
    // Feather fall spares the damage only. The pit still opens, and a trap door still leads down.
    if (player.status.feather_fall)
        show_message("You gently float down.");
    else
        trap.hurt();
}

void covered_pit(const sprung_trap& trap)
{
    fall(trap, "You fell into a covered pit.");
    // The covered pit has to go before an open one can take its square. From then on the square
    // holds an ordinary open pit.
    clear_cell_object(trap.at);
    place_object(trap.at, OPEN_PIT);
}

void trap_door(const sprung_trap& trap)
{
    // The depth changes before the fall is described, whether the player floats or is hurt.
    count_up(dungeon_level);
    leave_level = true;
    fall(trap, "You fell through a trap door!");
    // Holds the message until the player has seen it, before the new level replaces the screen.
    acknowledge_message();
}

void arrow(const sprung_trap& trap)
{
    if (!shot_hits("An arrow barely misses you."))
        return;
    trap.hurt();
    show_message("An arrow hits you.");
}

void draining_dart(const sprung_trap& trap, ability which, std::string_view message)
{
    if (!shot_hits())
        return;
    // A sustained ability prevents the damage as well as the drain.
    if (is_sustained(which))
        return show_message("A small dart hits you.");
    drain_stat(which);
    trap.hurt();
    show_message(message);
}

void slowing_dart(const sprung_trap& trap)
{
    if (!shot_hits())
        return;
    // The damage comes before the test for free action, which prevents only the slowing.
    trap.hurt();
    show_message("A small dart hits you!");
    if (!acts_freely())
        add_capped(player.status.slow_turns, rand_1_to(20) + 10);
}

void sleeping_gas()
{
    // Someone already paralysed is left alone, so the assignment below can't cut a longer
    // paralysis short.
    if (player.status.paralysed_turns != 0)
        return;
    show_message("A strange white mist surrounds you!");
    if (acts_freely())
        return;
    show_message("You fall asleep.");
    // Gives 5 to 14 turns.
    player.status.paralysed_turns = rand_1_to(10) + 4;
}

/// A gas that lasts for more than `turns`, and at most twice as long.
void lingering_gas(std::int16_t& counter, int turns, std::string_view message)
{
    show_message(message);
    // Added to what is left of an earlier dose: 50 turns give 51 to 100 more, up to the counter's
    // cap.
    add_capped(counter, turns + rand_1_to(turns));
}

void corrosion_gas()
{
    show_message("A strange red gas surrounds you.");
    acid_gas_damage("corrosion gas");
}

void elemental_trap(const sprung_trap& trap, element_type element, std::string_view cause,
                    std::string_view message)
{
    show_message(message);
    element_strikes_player(element, trap.damage, cause);
}

void loose_rock(position at)
{
    // The rock makes way first, since the find is placed on the same square.
    clear_cell_object(at);
    new_depth_object(at);
    show_message("Hmmm, there was something under this rock.");
}

void falling_rock(const sprung_trap& trap)
{
    hurt_player(trap.damage, "a falling rock");
    // The trap is used up, and the rubble takes its place on the square.
    clear_cell_object(trap.at);
    new_rubble(trap.at);
    show_message("You are hit by falling rock.");
}

void teleport_rune(position at)
{
    // Only asks for the teleport; the player is still on this square when the function returns.
    teleport_pending = true;
    show_message("You hit a teleport trap!");
    move_player_light(at, at);
}

void summoning_rune(position at)
{
    // The rune is spent after one use. It calls for 3 to 5 creatures.
    clear_cell_object(at);
    summon_around(at, rand_1_to(3) + 2);
}

// `type` is the subval of the trap object. Handlers that neither clear nor replace that object
// leave the trap in place, to go off again at the next step.
void set_off(int type, const sprung_trap& trap)
{
    player_status& status = player.status;
    // clang-format off
    switch (type) {
    case TRAP_OPEN_PIT:          return fall(trap, "You fell into a pit!");
    case TRAP_ARROW:             return arrow(trap);
    case TRAP_COVERED_PIT:       return covered_pit(trap);
    case TRAP_DOOR_DOWN:         return trap_door(trap);
    case TRAP_SLEEPING_GAS:      return sleeping_gas();
    case TRAP_LOOSE_ROCK:        return loose_rock(trap.at);
    case TRAP_STRENGTH_DART:     return draining_dart(trap, STR, "A small dart weakens you!");
    case TRAP_TELEPORT:          return teleport_rune(trap.at);
    case TRAP_FALLING_ROCK:      return falling_rock(trap);
    case TRAP_CORROSION_GAS:     return corrosion_gas();
    case TRAP_SUMMONING:         return summoning_rune(trap.at);
    case TRAP_FIRE:              return elemental_trap(trap, EL_FIRE, "a fire trap",
                                                       "You are enveloped in flames!");
    case TRAP_ACID:              return elemental_trap(trap, EL_ACID, "an acid trap",
                                                       "You are splashed with acid!");
    case TRAP_POISON_GAS:        return elemental_trap(trap, EL_POISON_GAS, "a poison gas trap",
                                                       "A pungent green gas surrounds you!");
    case TRAP_BLINDNESS_GAS:     return lingering_gas(status.blind_turns, 50, "A black gas surrounds you!");
    case TRAP_CONFUSION_GAS:     return lingering_gas(status.confused_turns, 15,
                                                      "A gas of scintillating colors surrounds you!");
    case TRAP_SLOWING_DART:      return slowing_dart(trap);
    case TRAP_CONSTITUTION_DART: return draining_dart(trap, CON, "A small dart saps your health!");
    // These two do nothing on purpose and must stay listed, or they would reach the message for
    // unknown values.
    case TRAP_HARMLESS:
    case TRAP_WARDING_RUNE:      return;
    default:                     return show_message("Unknown trap value.");
    }
    // clang-format on
}

void weakening_needle()
{
    show_message("A small needle has pricked you!");
    // Sustained strength prevents the 1 to 4 points of damage too, as with the draining darts.
    if (is_sustained(STR))
        return show_message("You are unaffected.");
    drain_stat(STR);
    hurt_player(rand_1_to(4), "a poison needle");
    show_message("You feel weakened!");
}

void poisoned_needle()
{
    show_message("A small needle has pricked you!");
    hurt_player(rand_1_to(6), "a poison needle");
    // Adds 11 to 30 turns to any poison already at work.
    add_capped(player.status.poison_turns, rand_1_to(20) + 10);
}

void choking_gas()
{
    show_message("A puff of yellow gas surrounds you!");
    if (acts_freely())
        return;
    show_message("You choke and pass out.");
    // Set outright, not added: 11 to 30 turns, whatever the counter held.
    player.status.paralysed_turns = rand_1_to(20) + 10;
}

void exploding_chest(position at)
{
    show_message("There is a sudden explosion!");
    // The chest is gone before the damage is dealt, so the square is already clear if the player
    // dies of it.
    clear_cell_object(at);
    hurt_player(dice_total(CHEST_EXPLOSION), "an exploding chest");
}

} // namespace

void spring_trap(position at)
{
    stop_running();
    // Comes before the object is read below, so the damage, name and type are those of the
    // revealed trap.
    if (object_at(at).tval == TV_HIDDEN_TRAP)
        reveal_trap(at);

    const object_rec& object = object_at(at);
    const int damage = dice_total(object.damage);
    // Store entrances share the subval numbering with traps. The first entrance gives index 0, and
    // anything outside the table of stores is treated as a trap.
    if (const int store = object.subval - FIRST_ENTRANCE_SUBVAL; store >= 0 && store < STORE_COUNT)
        store_command_loop(STORES[store]);
    else
        set_off(object.subval, {at, damage, objdes(object)});
}

void set_off_chest(position at)
{
    // A copy, because a trap may clear the chest from the floor while its other flags are still to
    // be tested.
    const object_rec chest = object_at(at);
    if (chest.has(CHEST_NEEDLE_STR))
        weakening_needle();
    if (chest.has(CHEST_NEEDLE_POISON))
        poisoned_needle();
    if (chest.has(CHEST_GAS))
        choking_gas();
    if (chest.has(CHEST_SUMMON))
        summon_around(at, CHEST_GUARDIANS);
    // The explosion comes last, as it destroys the chest that the other traps belong to.
    if (chest.has(CHEST_EXPLODE))
        exploding_chest(at);
}

} // namespace zovar
