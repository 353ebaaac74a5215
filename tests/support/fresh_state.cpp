/*
 * Returns the game's globals to their starting values, so that no test sees what another did.
 * Copies of them are taken once, while this file's own variables are initialised, and
 * reset_game_state writes them back as often as it is called. The signal flags and input handlers
 * are not copied but set to fixed values.
 */
#include "support/fresh_state.h"

#include "base/random.h"
#include "base/signal_flags.h"
#include "shell/ending.h"
#include "shell/files/paths.h"
#include "shell/files/save_file.h"
#include "support/test_clock.h"
#include "terminal/keys.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "zovar/game.h"
#include "zovar/inventory.h"
#include "zovar/level.h"
#include "zovar/options.h"
#include "zovar/player.h"
#include "zovar/sector.h"
#include "zovar/store.h"

#include <tuple>

namespace zovar {
namespace {

/// Remembers the values that some variables have now, to put them back later.
template <typename... Values>
auto restorer_of(Values&... variables)
{
    // Pairs a tuple of references with a tuple of copies, so one assignment writes every variable
    // back. The copies are not moved from, which lets the same restorer run again and again. A
    // plain C array would decay to a pointer in the copy, so each variable must be assignable as a
    // whole, as a std::array is.
    return
        [targets = std::tie(variables...), values = std::tuple(variables...)]() mutable { targets = values; };
}

// A global that is in none of these lists and is not set by hand below keeps its value from one
// test to the next.
auto restore_controls =
    restorer_of(game_turn, character_ready, leave_level, teleport_pending, death_flag, death_cause, has_won,
                eof_count, flavour_seed, town_layout_seed, command_free, repeat_count, reuse_direction,
                last_direction, prev_command_key, pending_item_cmd, run_steps, run_dir);

auto restore_options =
    restorer_of(opt_run_cut_corners, opt_run_examine_corners, opt_run_show_self, opt_run_stop_sector,
                opt_run_through_doors, opt_prompt_pickup, opt_rogue_keys, opt_show_weights, opt_mark_seams,
                opt_beep, opt_show_counts, opt_haggle, opt_show_colors, wall_symbol, floor_symbol);

auto restore_character =
    restorer_of(player, player_row, player_col, player_light_on, hp_per_level, known_spells, tried_spells,
                lost_spells, learning_order, carried_items, pack_count, equipment_count, pack_weight,
                hard_to_wield, pack_slowdown, missile_serial, flavour_known, creature_memory);

// The generator's state is among these, so a seed has to be set after the reset, not before it.
auto restore_world =
    restorer_of(dungeon_grid, dungeon_level, level_height, level_width, level_objects, level_objects_end,
                monster_list, monsters_end, breeder_count, acting_monster, shops, rng_state, test_time);

auto restore_screen =
    restorer_of(sector_row, sector_col, sector_row_last, sector_col_last, view_top, view_bottom, view_left,
                view_right, view_row_offset, view_col_offset, light_shown, message_history, message_last,
                message_pending, at_more_prompt, screen_touched);

auto restore_files =
    restorer_of(score_file_path, default_save_name, save_path, game_saved, restored_from_file, clock_at_start,
                unscored_flags, from_panic_save, best_score, created_at, game_ending, last_save_tried);

} // namespace

void reset_game_state()
{
    // No variable is in two lists, so the order of these calls does not matter.
    restore_controls();
    restore_options();
    restore_character();
    restore_world();
    restore_screen();
    restore_files();
    interrupt_requested = 0;
    hangup_received = 0;
    signal_state = SIGNALS_ARMED;
    // Drops any handlers that an earlier test has set.
    set_input_handlers({});
}

} // namespace zovar
