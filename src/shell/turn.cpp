/*
 * Drives the turns on one level. The level is entered once, and then each turn advances the world,
 * lets the player act and ends with the creatures' moves. The steps share global state: run_steps
 * keeps a run going, repeat_count repeats a command, command_free gives the player another action
 * in the same turn, and leave_level or eof_count ends the loop. Requests to redraw the sidebar are
 * status bits, which wait until advance_world serves them.
 */
#include "shell/turn.h"

#include "base/counter.h"
#include "base/random.h"
#include "character/burden.h"
#include "character/intuition.h"
#include "character/upkeep.h"
#include "commands/inventory.h"
#include "commands/movement.h"
#include "dungeon/creature_turn.h"
#include "level/activity.h"
#include "level/creature_list.h"
#include "level/spawning.h"
#include "level/teleport.h"
#include "level/visibility.h"
#include "shell/command_keys.h"
#include "shell/dispatch.h"
#include "stores/stock.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "view/light.h"
#include "view/map_view.h"
#include "view/sidebar.h"
#include "view/status_line.h"
#include "zovar/game.h"
#include "zovar/inventory.h"

#include <algorithm>

namespace zovar {
namespace {

constexpr int TURNS_PER_STORE_DAY = 1000;
constexpr int NEW_CREATURE_ODDS = 160;
constexpr int TELEPORT_TRAP_DISTANCE = 100;
constexpr int LONGEST_RUN = 100;

/// Kept free between turns, since a full list is much harder to thin out while the creatures are acting.
constexpr int SPARE_CREATURE_SLOTS = 10;

/// The steps that a run with a count may still take. A run without one starts below 0 and never gets there.
int run_budget = 0;

/// Clears a request, and says whether it had been made.
bool take_request(std::uint32_t bit)
{
    const bool requested = has_status(bit);
    clear_status(bit);
    return requested;
}

// During paralysis the field is drawn every turn. The bit left behind brings one more drawing
// after the paralysis ends, so that the old text does not stay. It is tested before is_resting, so
// that it is cleared during a rest too.
void update_activity_field()
{
    if (is_paralysed()) {
        status_activity();
        set_status(ST_PARALYSIS_SHOWN);
    } else if (take_request(ST_PARALYSIS_SHOWN) || is_resting()) {
        status_activity();
    }
}

void serve_redraw_requests()
{
    if (has_status(ST_RECHECK_WEIGHT))
        burden_check();
    if (take_request(ST_REDRAW_STUDY))
        status_study();
    if (take_request(ST_REDRAW_SPEED))
        status_speed();
    update_activity_field();
    if (take_request(ST_REDRAW_AC))
        sidebar_armour();
    for (const ability which : ABILITIES) {
        if (take_request(ST_REDRAW_STAT << which))
            sidebar_stat(which);
    }
    if (take_request(ST_REDRAW_HP)) {
        sidebar_max_hp();
        sidebar_hp();
    }
    if (take_request(ST_REDRAW_MANA))
        sidebar_mana();
}

void show_player()
{
    put_cursor_on(player_position());
    refresh_screen();
}

void run_on()
{
    // The counter is compared before it is raised: at 100 a step is still taken, at 101 the run
    // ends.
    if (run_steps++ > LONGEST_RUN) {
        show_message("You stop running to catch your breath.");
        stop_running();
    } else {
        step_player(run_dir, pickup::on);
    }
    if (--run_budget == 0)
        stop_running();
    show_player();
}

/// Reads a command, or repeats the last one, and carries it out.
void obey_command()
{
    put_cursor_on(player_position());
    message_pending = false; // the player has had their chance to read it
    reuse_direction = repeat_count > 0;
    const key_code key = reuse_direction ? prev_command_key : read_command();
    acknowledge_message();
    show_player();
    dispatch_command(key);

    if (run_steps != 0) {
        // A count of 5 leaves a budget of 4, which run_on uses up in four calls. No count gives
        // -1, which only falls. Were repeat_count kept, the command would be repeated after the
        // run.
        run_budget = repeat_count - 1;
        repeat_count = 0;
    } else if (command_free) {
        repeat_count = 0;
    } else if (repeat_count > 0) {
        --repeat_count;
    }
}

bool level_goes_on()
{
    return !leave_level && eof_count == 0;
}

} // namespace

void play_level()
{
    enter_level();
    do {
        advance_world();
        player_acts();
        finish_turn();
    } while (level_goes_on());
}

void enter_level()
{
    player_light_on = carried_items[SLOT_LIGHT].p1 > 0;
    player.misc.deepest = std::max<int>(player.misc.deepest, dungeon_level);
    cell_at(player_position()).creature = PLAYER_MARK;
    // Leftovers from the last level would carry a run or a repetition into this one, and a
    // leave_level still set would end the loop after one turn.
    repeat_count = run_steps = run_budget = 0;
    leave_level = teleport_pending = false;
    breeder_count = 0;

    forget_view();
    settle_view();
    if (has_status(ST_SEARCHING))
        end_search_mode();
    recheck_creatures();
    status_depth();
}

void advance_world()
{
    count_up(game_turn);
    // Turn 3000 brings a turnover in the dungeon, but on level 0 that turn passes without one.
    if (dungeon_level != 0 && game_turn % TURNS_PER_STORE_DAY == 0)
        daily_store_turnover();
    if (one_in(NEW_CREATURE_ODDS))
        spawn_random_creatures(1, MAX_SIGHT, wakefulness::awake);
    run_upkeep();
    serve_redraw_requests();
    sense_magical_items();
    if (CREATURE_SLOTS - monsters_end < SPARE_CREATURE_SLOTS)
        thin_out_creatures();
}

void player_acts()
{
    // The turn still goes on to finish_turn, so the creatures can move while the player cannot
    // act.
    if (is_paralysed() || is_resting() || death_flag)
        return show_player();
    do {
        if (has_status(ST_REPEAT_SHOWN))
            status_activity();
        // Cleared on every pass, so that each command has to earn a further one anew.
        reuse_direction = command_free = false;
        if (run_steps != 0)
            run_on();
        else if (pending_item_cmd != 0)
            item_screen_loop(pending_item_cmd);
        else
            obey_command();
    } while (command_free && level_goes_on());
}

void finish_turn()
{
    // This comes before the creatures move, so that they act on the player's new place.
    if (teleport_pending)
        relocate_player(TELEPORT_TRAP_DISTANCE);
    if (!leave_level)
        move_all_creatures();
    serve_interrupt_request();
    serve_hangup();
}

} // namespace zovar
