/*
 * Turns a direction into what happens on the square it leads to: a fight, a step or a bump. The
 * choice rests on the creature and the terrain there, once confusion has had its chance to change
 * the way. In a completed step the player is moved first, then view, run, search and light follow,
 * and only then does the object on the square take effect.
 */
#include "commands/movement.h"

#include "base/format.h"
#include "base/random.h"
#include "catalogue/creatures.h"
#include "combat/melee.h"
#include "commands/running.h"
#include "commands/searching.h"
#include "commands/traps.h"
#include "level/squares.h"
#include "level/teleport.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "view/light.h"
#include "view/map_view.h"
#include "zovar/game.h"
#include "zovar/player.h"

namespace zovar {
namespace {

void meet_creature(position at)
{
    // Noted before the run is stopped, because the choice below depends on whether there was one.
    const bool was_running = run_steps != 0;
    stop_running();
    if (was_running && creature_at(at).visible)
        command_free = true; // a run ends in front of a creature; it does not begin a fight
    else
        attack_unless_afraid(at);
}

void bump_into(position at)
{
    command_free = true;
    // A run that meets an obstacle just ends, without a message; the messages are for single
    // steps.
    if (run_steps != 0)
        stop_running();
    else if (object_at(at).tval == TV_RUBBLE)
        show_message("There is rubble blocking your way.");
    else if (object_at(at).tval == TV_CLOSED_DOOR)
        show_message("There is a closed door blocking your way.");
}

bool searches_in_passing()
{
    const int frequency = player.misc.search_freq;
    // A frequency of 1 or less searches on every step and never reaches the roll; a frequency of 5
    // searches on one step in five, or on each one while the searching status is on.
    return frequency <= 1 || one_in(frequency) || has_status(ST_SEARCHING);
}

/// Falling rock has filled the square that the player stepped on.
void stumble_back(position to)
{
    const position from = player_position();
    move_player(to);
    move_player_light(from, to);
    // Only a trap or a store entrance acts again on the player who is thrown back; other objects
    // there are not stepped on, so nothing is picked up.
    if (object_at(to).is_trap() || object_at(to).tval == TV_STORE_ENTRANCE)
        spring_trap(to);
}

void walk_to(position to, pickup mode)
{
    const position from = player_position();
    move_player(to);
    bring_into_view(to);
    if (run_steps != 0)
        run_lookahead(to);
    if (searches_in_passing())
        look_for_hidden();
    light_room_at_player();
    move_player_light(from, to);

    if (!cell_at(to).holds_object())
        return;
    step_on_object(to, mode);
    // The square is read afresh, because stepping on the object may have changed what lies there.
    if (object_at(to).tval == TV_RUBBLE)
        stumble_back(from);
}

} // namespace

void step_player(direction way, pickup mode)
{
    // Staying on the spot is never turned into a step, but the roll comes first and is made for it
    // too.
    if (goes_astray() && way != direction::here) {
        way = random_direction();
        stop_running();
    }
    const auto to = step_in_direction(player_position(), way);
    if (!to)
        return;

    // A creature unseen inside a wall must not give itself away by being attackable.
    const cave_cell cell = cell_at(*to);
    // An unseen creature on open floor is still attacked, since the player would walk into it; one
    // inside a wall falls through to the bump.
    if (cell.holds_creature() && (creature_at(*to).visible || cell.is_floor()))
        meet_creature(*to);
    else if (cell.is_floor())
        walk_to(*to, mode);
    else
        bump_into(*to);
}

void walk_without_pickup()
{
    if (const auto way = ask_direction())
        step_player(*way, pickup::off);
}

bool goes_astray()
{
    return is_confused() && !one_in(4);
}

void report_in_the_way(position at)
{
    const monster_rec& creature = creature_at(at);
    show_message("%s is in your way!",
                 creature.visible ? format_text("The %s", race_of(creature).name) : "Something");
}

void attack_unless_afraid(position at)
{
    if (is_afraid())
        show_message("You are too afraid!");
    else
        strike_creature(at);
}

} // namespace zovar
