/*
 * Starts and ends what the player does over many turns. interrupt_activity clears a repeat, then
 * ends searching, resting and running where each is under way. Search mode puts its cost on at the
 * start and takes the same amount off at the end, so the two calls must come in pairs.
 */
#include "level/activity.h"

#include "level/creature_list.h"
#include "terminal/keys.h"
#include "terminal/messages.h"
#include "view/light.h"
#include "view/status_line.h"
#include "zovar/game.h"
#include "zovar/player.h"

namespace zovar {
namespace {

/// Searching takes time and effort: one step slower, and one more of food a turn.
void change_search_effort(int change)
{
    change_player_speed(change);
    player.status.digestion += change;
    status_activity();
    status_speed();
}

} // namespace

void interrupt_activity(interruption kind)
{
    repeat_count = 0;
    // Without the status test, an interruption outside search mode would take off a speed step and
    // a point of digestion that were never added.
    if (kind == interruption::ending_search && has_status(ST_SEARCHING))
        end_search_mode();
    if (is_resting())
        stop_resting();
    if (kind == interruption::settling_view || run_steps != 0) {
        run_steps = 0;
        settle_view();
    }
    drop_typed_ahead_keys();
}

void start_search_mode()
{
    set_status(ST_SEARCHING);
    change_search_effort(+1);
}

void end_search_mode()
{
    settle_view();
    clear_status(ST_SEARCHING);
    change_search_effort(-1);
}

void stop_resting()
{
    player.status.rest_turns = 0;
    ++player.status.digestion;
    clear_status(ST_RESTING);
    status_activity();
    acknowledge_message();
}

void change_player_speed(int slower_by)
{
    player.status.speed += slower_by;
    for (const int slot : creature_slots())
        monster_list[slot].speed += slower_by;
    set_status(ST_REDRAW_SPEED);
}

} // namespace zovar
