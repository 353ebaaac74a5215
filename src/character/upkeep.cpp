/*
 * Plays out one turn for the character as a fixed chain of steps over the shared player record,
 * the carried light and the level globals. The timed effects run in three groups, with digestion,
 * rest and recall between them, so the order in run_upkeep is part of the behaviour. Steps that
 * the player should notice go through interrupt_activity.
 */
#include "character/upkeep.h"

#include "base/counter.h"
#include "base/random.h"
#include "character/hunger.h"
#include "character/timed_effects.h"
#include "level/activity.h"
#include "level/teleport.h"
#include "level/visibility.h"
#include "terminal/keys.h"
#include "terminal/messages.h"
#include "zovar/game.h"
#include "zovar/inventory.h"
#include "zovar/level.h"
#include "zovar/player.h"

namespace zovar {
namespace {

constexpr int FAINT_LIGHT_BELOW = 40;
constexpr int FAINT_LIGHT_ODDS = 5;
constexpr int RANDOM_TELEPORT_ODDS = 100;
constexpr int RANDOM_TELEPORT_DISTANCE = 40;

void show_change_of_light()
{
    interrupt_activity(interruption::settling_view);
    recheck_creatures();
}

// Burns one unit first, then compares with the state of the turn before. With fuel 1 and the light
// on, fuel drops to 0 and the light goes out this turn.
void burn_light()
{
    std::int16_t& fuel = carried_items[SLOT_LIGHT].p1;
    const bool fuelled = fuel > 0;
    if (fuelled)
        --fuel;

    if (fuelled != player_light_on) { // the light was put on, filled or taken off
        player_light_on = fuelled;
        show_change_of_light();
    } else if (fuelled && fuel == 0) {
        player_light_on = false;
        show_message("Your light has gone out!");
        // The faint warning comes on about one turn in five while 39 to 1 units are left.
        show_change_of_light();
    } else if (fuelled && fuel < FAINT_LIGHT_BELOW && one_in(FAINT_LIGHT_ODDS) && !is_blind()) {
        interrupt_activity(interruption::plain);
        show_message("Your light is growing faint.");
    }
}

void count_rest()
{
    if (!is_resting())
        return;

    // A rest that lasts as long as needed counts up from below, so that even it ends some day.
    std::int16_t& turns = player.status.rest_turns;
    // The sign tells the two kinds of rest apart: 5 runs down to 0, -5 runs up to 0. Only the
    // negative kind also ends early, once both hit points and mana are full.
    const bool as_needed = turns < 0;
    turns += as_needed ? 1 : -1;

    const player_misc& misc = player.misc;
    if (turns == 0 || (as_needed && misc.hp == misc.max_hp && misc.mana == misc.max_mana))
        stop_resting();
}

void heed_interrupting_key()
{
    const bool busy = repeat_count > 0 || run_steps != 0 || is_resting();
    // The key is taken only while something is under way, so at other times typing is left alone.
    if (busy && take_interrupting_key())
        interrupt_activity(interruption::plain);
}

void count_recall()
{
    if (player.status.recall_turns <= 0)
        return;
    if (--player.status.recall_turns > 0)
        return;

    // Recall is counted after run_other_effects, which handles paralysis, so this extra turn is
    // not counted down again in the same upkeep.
    count_up(player.status.paralysed_turns); // no command on a level that is being left
    leave_level = true;
    if (dungeon_level > 0) {
        dungeon_level = 0;
        show_message("You feel yourself yanked upwards!");
    } else if (player.misc.deepest != 0) {
        dungeon_level = capped<std::int16_t>(player.misc.deepest);
        show_message("You feel yourself yanked downwards!");
    }
}

void risk_random_teleport()
{
    if (player.status.random_teleport && one_in(RANDOM_TELEPORT_ODDS)) {
        interrupt_activity(interruption::plain);
        relocate_player(RANDOM_TELEPORT_DISTANCE);
    }
}

} // namespace

void run_upkeep()
{
    burn_light();
    run_heroic_effects();
    digest_and_regenerate();
    run_bodily_effects();
    count_rest();
    heed_interrupting_key();
    run_other_effects();
    count_recall();
    risk_random_teleport();
}

} // namespace zovar
