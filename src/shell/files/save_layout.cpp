/*
 * Turns a saved game into the bytes of a save file and back. Most records have a single list of
 * fields that serves both directions, so the order of the calls is the file format; the memory,
 * the slots and the terrain have a writer and a reader of their own, which must match. The version
 * stands in front unscrambled and decides which fields exist and where the stores go. A failed
 * reader yields zeros and stays failed, so loops must stop on failure, and the result is tested
 * once at the end.
 */
#include "shell/files/save_layout.h"

#include "shell/files/saved_game.h"

#include <span>

// The order of a save file's fields. Wherever `file` is `auto`, it is the writer or the reader.
namespace zovar {
namespace {

// Must stay outside the range of creature kinds, since it is read in the place of one.
constexpr std::uint16_t END_OF_MEMORY = UINT16_MAX;
// Read in the place of a row, so no row of the grid may have this number.
constexpr std::uint8_t END_OF_SQUARES = UINT8_MAX;
constexpr int LONGEST_RUN = UINT8_MAX;
constexpr int TERRAIN_VALUES = 16; ///< a square's terrain shares a byte with its bits, which lie above it

using memory_table = decltype(saved_game::memory);
using cell_slot = std::uint8_t cave_cell::*;

// When writing, the item is deduced as const. The pack, the stores and the level all use this
// list, so a change to it alters each of them.
void object_fields(auto& file, auto& item)
{
    file(item.kind, item.suffix, item.inscription, item.flags, item.tval, item.tchar, item.p1, item.cost,
         item.subval, item.number, item.weight, item.to_hit, item.to_dam, item.ac, item.to_ac,
         item.damage.count, item.damage.sides, item.level, item.known_bits);
}

void creature_fields(auto& file, auto& creature)
{
    file(creature.hp, creature.sleep, creature.speed, creature.race, creature.row, creature.col,
         creature.player_range, creature.visible, creature.stun_turns, creature.confused_turns);
}

void memory_fields(auto& file, auto& memory)
{
    file(memory.move_seen, memory.spells_seen, memory.kills, memory.deaths, memory.defence_seen,
         memory.wake_seen, memory.ignore_seen, memory.attack_seen);
}

void misc_fields(auto& file, auto& misc)
{
    file(misc.name, misc.is_male, misc.gold, misc.peak_exp, misc.exp, misc.exp_frac, misc.age, misc.height,
         misc.body_weight, misc.level, misc.deepest);
    file(misc.search_skill, misc.search_freq, misc.fight_skill, misc.shoot_skill, misc.max_mana, misc.max_hp,
         misc.to_hit, misc.to_dam, misc.base_ac, misc.to_ac, misc.shown_to_hit, misc.shown_to_dam,
         misc.shown_ac, misc.shown_to_ac, misc.disarm_skill, misc.save_skill, misc.social_class,
         misc.stealth);
    file(misc.class_index, misc.race_index, misc.hit_die, misc.exp_factor, misc.mana, misc.mana_frac, misc.hp,
         misc.hp_frac, misc.history);
}

void stats_fields(auto& file, auto& stats)
{
    file(stats.maximum, stats.current, stats.equip_mod, stats.effective);
}

void status_fields(auto& file, auto& status)
{
    file(status.status_bits, status.rest_turns, status.blind_turns, status.paralysed_turns,
         status.confused_turns, status.food, status.digestion, status.spare, status.speed, status.fast_turns,
         status.slow_turns, status.fear_turns, status.poison_turns, status.halluc_turns,
         status.prot_evil_turns, status.invuln_turns, status.hero_turns, status.berserk_turns,
         status.bless_turns, status.heat_res_turns, status.cold_res_turns, status.see_inv_turns,
         status.recall_turns, status.infra_range, status.infra_turns);
    file(status.sees_invisible, status.random_teleport, status.free_action, status.slow_digestion,
         status.aggravates, status.res_fire, status.res_cold, status.res_acid, status.regenerates,
         status.res_lightning, status.feather_fall, status.sustain, status.glowing_hands,
         status.spells_to_learn);
}

void store_fields(auto& file, auto& store)
{
    file(store.closed_until, store.insults, store.owner);
    // The count must come before the entries. When reading, it is forced within the limits, so
    // that the span below cannot run past the stock even in a damaged file.
    file.count(store.stock_count, 0, STOCK_SLOTS);
    file(store.good_deals, store.bad_deals);
    for (auto& entry : std::span(store.stock).first(store.stock_count)) {
        file(entry.price);
        object_fields(file, entry.item);
    }
}

// The creature memory holds only the kinds of which anything is known, each behind its number.

void memory_section(field_writer& file, const memory_table& memory)
{
    for (std::uint16_t kind = 0; kind < CREATURE_KIND_COUNT; ++kind) {
        if (memory[kind].holds_anything()) {
            file(kind);
            memory_fields(file, memory[kind]);
        }
    }
    file(END_OF_MEMORY);
}

// A kind that is not listed keeps what the table already holds.
void memory_section(field_reader& file, memory_table& memory)
{
    for (;;) {
        const auto kind = file.next<std::uint16_t>();
        // A failed reader delivers kind 0, which is below the limit, but require then still
        // returns false. Without that a file that breaks off would keep this loop running forever.
        if (kind == END_OF_MEMORY || !file.require(kind < CREATURE_KIND_COUNT))
            return;
        memory_fields(file, memory[kind]);
    }
}

// The squares that hold a creature, and those that hold an object, are listed as row, column and slot.

void slots_section(field_writer& file, const level_grid& grid, cell_slot slot)
{
    for (const auto [row, col] : WHOLE_GRID) {
        // Slot 0 means nothing is there. Creature slot 7 in row 3, column 12 is written as 3, 12,
        // 7.
        if (grid[row][col].*slot != 0)
            file(static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col), grid[row][col].*slot);
    }
    file(END_OF_SQUARES);
}

void slots_section(field_reader& file, level_grid& grid, cell_slot slot)
{
    for (int row = file.next<std::uint8_t>(); row != END_OF_SQUARES; row = file.next<std::uint8_t>()) {
        const int col = file.next<std::uint8_t>();
        // Tested before the grid is indexed. After a failure row and column are 0, a valid square,
        // and it is the failed state that ends the loop.
        if (!file.require(WHOLE_GRID.contains({row, col})))
            return;
        file(grid[row][col].*slot);
    }
}

// The terrain is a list of runs: how many squares, and the byte that they share.

void terrain_section(field_writer& file, const level_grid& grid)
{
    // The first run starts empty with byte 0, so a grid that begins with another byte opens with a
    // run of length 0. If the grid were 300 squares of byte 18, the pairs would be 0 and 0, 255
    // and 18, 45 and 18.
    std::uint8_t length = 0;
    std::uint8_t shared = 0;
    for (const auto [row, col] : WHOLE_GRID) {
        const cave_cell cell = grid[row][col];
        // Bits of 1 and terrain 2 give 1 * 16 + 2 = 18; the reader gets them back as 18 / 16 and
        // 18 % 16.
        const auto value = static_cast<std::uint8_t>(cell.cell_bits * TERRAIN_VALUES | cell.terrain);
        if (value != shared || length == LONGEST_RUN) {
            file(length, shared);
            shared = value;
            length = 0;
        }
        ++length;
    }
    // The loop writes a run only when the next one starts, so the last is still pending here.
    file(length, shared);
}

void terrain_section(field_reader& file, level_grid& grid)
{
    std::uint8_t length = 0;
    std::uint8_t shared = 0;
    for (const auto [row, col] : WHOLE_GRID) {
        // Skips runs of length 0, such as the one a file may open with. The test for failure is
        // needed because a failed reader supplies length 0 without end.
        while (length == 0) {
            file(length, shared);
            if (!file.ok())
                return;
        }
        grid[row][col].terrain = static_cast<terrain_type>(shared % TERRAIN_VALUES);
        grid[row][col].cell_bits = shared / TERRAIN_VALUES;
        --length;
    }
    // A run that reaches past the last square does not fit the grid, so the file fails.
    file.require(length == 0);
}

void character_section(auto& file, auto& save)
{
    misc_fields(file, save.player.misc);
    stats_fields(file, save.player.stats);
    status_fields(file, save.player.status);

    file(save.missile_serial, save.turn);
    file.count(save.pack_count, 0, PACK_SLOTS);
    // Only the filled part of the pack is stored, which is why its count goes first. The worn
    // slots below are all stored, empty ones included, and need no count.
    for (auto& item : std::span(save.carried).first(save.pack_count))
        object_fields(file, item);
    for (auto& item : std::span(save.carried).subspan(SLOT_WEAPON))
        object_fields(file, item);
    file(save.pack_weight, save.equipment_count);

    file(save.known_spells, save.tried_spells, save.lost_spells, save.learning_order, save.flavour_known,
         save.flavour_seed, save.town_seed, save.message_last, save.messages);
    file.wide_flag(save.from_panic);
    file.wide_flag(save.has_won);
    file(save.unscored_flags, save.hp_per_level);
}

void stores_section(auto& file, auto& save)
{
    for (auto& store : save.stores)
        store_fields(file, store);
    // A file from 5.0.14 has no such field, and the time keeps its initial value.
    if (save.version >= SINCE_SAVE_TIME)
        file(save.saved_at);
}

void level_section(auto& file, auto& level)
{
    file(level.depth, level.player_row, level.player_col, level.breeder_count, level.height, level.width,
         level.sector_row_last, level.sector_col_last);
    slots_section(file, level.grid, &cave_cell::creature);
    slots_section(file, level.grid, &cave_cell::object);
    terrain_section(file, level.grid);

    // The lower limit is the first slot in use, so a level without objects gives an empty loop.
    // The slots below it are not stored.
    file.count(level.objects_end, FIRST_OBJECT_SLOT, OBJECT_SLOTS);
    for (int slot = FIRST_OBJECT_SLOT; slot < level.objects_end; ++slot)
        object_fields(file, level.objects[slot]);
    file.count(level.creatures_end, FIRST_CREATURE_SLOT, CREATURE_SLOTS);
    for (int slot = FIRST_CREATURE_SLOT; slot < level.creatures_end; ++slot)
        creature_fields(file, level.creatures[slot]);
}

/// What outlives a character.
void legacy_part(auto& file, auto& save)
{
    memory_section(file, save.memory);
    // The same line writes two zero bytes or reads two bytes and drops them, depending on the
    // direction.
    if (std::uint16_t gap = 0; save.version < SINCE_SCORE)
        file(gap);
    file(save.options);
}

void character_part(auto& file, auto& save)
{
    character_section(file, save);
    // This test and the one at the end are opposites, so the stores come exactly once: a 5.1.2
    // file has them behind the level, a 5.1.3 file in front of it.
    if (save.version >= SINCE_STORES_BEFORE_LEVEL)
        stores_section(file, save);
    if (save.version >= SINCE_DEATH_CAUSE)
        file(save.death_cause);
    if (save.version >= SINCE_SCORE)
        file(save.score, save.created_at);
    // A dead character's file has no level. The test relies on legacy_part having been handled
    // first.
    if (!save.is_dead())
        level_section(file, save.level);
    if (save.version < SINCE_STORES_BEFORE_LEVEL)
        stores_section(file, save);
}

} // namespace

std::string encode_save(const saved_game& save, std::uint8_t key)
{
    field_writer file;
    legacy_part(file, save);
    character_part(file, save);
    // The version stays outside the chain, so that it can be read before anything is decoded. The
    // key is therefore the fourth byte of the file.
    return version_bytes(save.version) + chained(key, file.bytes());
}

bool save_version_is_known(std::string_view file)
{
    // version_of expects at least this many bytes.
    if (file.size() < VERSION_SIZE)
        return false;
    const file_version version = version_of(file);
    // Versions compare by major, then minor, then patch. So 5.0.14 and a later 5.6.0 are known,
    // while 5.0.13 and 6.0.0 are not.
    return version.major == CURRENT_VERSION.major && version >= OLDEST_SAVE;
}

std::optional<saved_game> decode_save(std::string_view file)
{
    if (!save_version_is_known(file))
        return std::nullopt;

    const std::string plain = unchained(file.substr(VERSION_SIZE));
    field_reader body(plain);
    // The version is set first because the parts below branch on it.
    saved_game save{.version = version_of(file)};
    legacy_part(body, save);
    // encode_save writes this part for the dead as well. Here it is left unread, and bytes left
    // over are not an error.
    if (!save.is_dead())
        character_part(body, save);
    // One test is enough, since a failure anywhere before it sticks. A file that ends right after
    // its version fails here too.
    if (!body.ok())
        return std::nullopt;
    return save;
}

} // namespace zovar
