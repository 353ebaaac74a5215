/*
 * Copies the live game into a saved_game and back. One list pairs the saved fields with the
 * globals and serves both directions, while the creature memory, the options and the save time are
 * handled apart from it. Capturing then adjusts the copy, never the live game, to what a file
 * holds: speeds without the pack's weight and default map symbols. Installing undoes the symbols
 * and leaves the weight to be applied by the caller. A dead character's save changes only the
 * memory and the options.
 */
#include "shell/files/saved_game.h"

#include "base/bits.h"
#include "base/clock.h"
#include "base/counter.h"
#include "shell/files/save_file.h"
#include "shell/files/save_layout.h"
#include "shell/files/scores.h"
#include "zovar/game.h"
#include "zovar/options.h"
#include "zovar/sector.h"

#include <algorithm>
#include <span>

namespace zovar {
namespace {

struct saved_option {
    bool* variable = nullptr;
    // For an option given without a version, this default means that its bit counts in every file
    // that can be read.
    file_version since = OLDEST_SAVE; ///< before this there was no choice, and the answer was yes
};

/// In the order of their bits.
constexpr std::array<saved_option, 13> SAVED_OPTIONS{{
    {&opt_run_cut_corners},
    {&opt_run_examine_corners},
    {&opt_run_show_self},
    {&opt_run_stop_sector},
    {&opt_prompt_pickup},
    {&opt_rogue_keys},
    {&opt_show_weights},
    {&opt_mark_seams},
    {&opt_run_through_doors},
    {&opt_beep, SINCE_BEEP_AND_COUNTS_OPTIONS},
    {&opt_show_counts, SINCE_BEEP_AND_COUNTS_OPTIONS},
    {&opt_haggle, SINCE_HAGGLE_OPTION},
    {&opt_show_colors},
}};

std::uint32_t options_word()
{
    // The marks for a winner and a dead character share the word with the options, which take bits
    // 0 to 12.
    std::uint32_t word = (has_won ? SAVED_WINNER : 0) | (death_flag ? SAVED_DEAD : 0);
    // The position in the table is the bit, so opt_prompt_pickup is bit 4. Moving an entry would
    // change the meaning of existing files.
    for (int number = 0; const saved_option& option : SAVED_OPTIONS) {
        if (*option.variable)
            word |= bit(number);
        ++number;
    }
    return word;
}

void install_options(const saved_game& save)
{
    // The bit is tested first, so the number advances for each option, even one that the version
    // decides. A 5.5.2 file turns opt_haggle on whatever its bit 11 says.
    for (int number = 0; const saved_option& option : SAVED_OPTIONS)
        *option.variable = (save.options & bit(number++)) != 0 || save.version < option.since;
}

/// Hands `copy` each field of a living character's save together with the global that it stands for.
void pair_with_globals(auto& save, auto copy)
{
    // The given function sets the direction: capturing assigns to the first argument, installing
    // to the second. A field added here is copied both ways, but reaches the file only if
    // save_layout.cpp lists it too.
    copy(save.player, player);
    copy(save.missile_serial, missile_serial);
    copy(save.turn, game_turn);
    copy(save.pack_count, pack_count);
    copy(save.carried, carried_items);
    copy(save.pack_weight, pack_weight);
    copy(save.equipment_count, equipment_count);
    copy(save.known_spells, known_spells);
    copy(save.tried_spells, tried_spells);
    copy(save.lost_spells, lost_spells);
    copy(save.learning_order, learning_order);
    copy(save.flavour_known, flavour_known);
    copy(save.flavour_seed, flavour_seed);
    copy(save.town_seed, town_layout_seed);
    copy(save.message_last, message_last);
    copy(save.messages, message_history);
    copy(save.from_panic, from_panic_save);
    copy(save.has_won, has_won);
    copy(save.unscored_flags, unscored_flags);
    copy(save.hp_per_level, hp_per_level);
    copy(save.stores, shops);
    copy(save.death_cause, death_cause);
    copy(save.score, best_score);
    copy(save.created_at, created_at);

    copy(save.level.depth, dungeon_level);
    copy(save.level.player_row, player_row);
    copy(save.level.player_col, player_col);
    copy(save.level.breeder_count, breeder_count);
    copy(save.level.height, level_height);
    copy(save.level.width, level_width);
    copy(save.level.sector_row_last, sector_row_last);
    copy(save.level.sector_col_last, sector_col_last);
    copy(save.level.grid, dungeon_grid);
    copy(save.level.objects_end, level_objects_end);
    copy(save.level.objects, level_objects);
    copy(save.level.creatures_end, monsters_end);
    copy(save.level.creatures, monster_list);
}

struct map_symbols {
    char wall = DEFAULT_WALL_SYMBOL;
    char floor = DEFAULT_FLOOR_SYMBOL;
};

/// A file holds the default symbols, so that a secret door looks like a wall under any configuration.
void change_symbols(std::span<object_rec> objects, map_symbols from, map_symbols to)
{
    // The span must reach at least to the first slot in use. The reader makes sure of that by its
    // lower limit for objects_end.
    for (object_rec& item : objects.subspan(FIRST_OBJECT_SLOT)) {
        if (item.tchar == from.wall)
            item.tchar = to.wall;
        if (item.tchar == from.floor)
            item.tchar = to.floor;
    }
}

/// A file holds the speeds without the weight of the pack, which is weighed afresh when it is restored.
void take_out_pack_slowdown(saved_game& save)
{
    add_capped(save.player.status.speed, -pack_slowdown);
    // The creatures' speeds include the slowdown as well, so it has to come out of both. Left in,
    // it would count twice once the pack is weighed again.
    for (int slot = FIRST_CREATURE_SLOT; slot < save.level.creatures_end; ++slot)
        add_capped(save.level.creatures[slot].speed, -pack_slowdown);
    // Set in the copy, so that the flag is raised when the game is restored.
    save.player.status.status_bits |= ST_REDRAW_SPEED;
}

/// A clock that has been set back during play is taken for a day's play.
std::uint32_t time_of_saving()
{
    const std::uint32_t now = current_time();
    // The result is never earlier than the start of play.
    return now >= clock_at_start ? now : clock_at_start + SECONDS_PER_DAY;
}

} // namespace

std::int16_t saved_game::occupied_equipment_slots() const
{
    // Counts the slots from SLOT_WEAPON on for which empty() is false.
    return static_cast<std::int16_t>(
        std::ranges::count(std::span(carried).subspan(SLOT_WEAPON), false, &object_rec::empty));
}

saved_game capture_game()
{
    saved_game save{.memory = creature_memory, .options = options_word(), .saved_at = time_of_saving()};
    pair_with_globals(save, [](auto& kept, const auto& live) { kept = live; });
    // Must follow the copying, which has just put best_score into this field.
    save.score = final_score();
    save.equipment_count = save.occupied_equipment_slots(); // a panic may strike while an item changes places
    take_out_pack_slowdown(save);
    // The empty braces stand for the default symbols. Only the records in use are changed.
    change_symbols(std::span(save.level.objects).first(level_objects_end), {wall_symbol, floor_symbol}, {});
    return save;
}

void install_game(const saved_game& save)
{
    creature_memory = save.memory;
    // Comes before the return for the dead, whose options are still wanted.
    install_options(save);
    if (save.is_dead())
        return;

    pair_with_globals(save, [](const auto& kept, auto& live) { live = kept; });
    // Must follow the copying, since it works on the installed objects and their new end.
    change_symbols(std::span(level_objects).first(level_objects_end), {}, {wall_symbol, floor_symbol});
    // Such a file holds no creation time, so the time of restoring takes its place.
    if (save.version < SINCE_SCORE)
        created_at = static_cast<std::int32_t>(current_time());
    // With negative hit points the cause of death from the file is kept.
    if (player.misc.hp >= 0)
        death_cause = ALIVE_AND_WELL;
    hard_to_wield = false;
    // Matches the speeds just installed, which leave the pack out. A value from before would make
    // the next weighing start from a slowdown that these speeds do not contain.
    pack_slowdown = 0;
    character_ready = true;
}

} // namespace zovar
