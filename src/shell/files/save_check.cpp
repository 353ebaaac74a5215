/*
 * Decides whether a decoded save may be installed, without changing it. The checks go from single
 * numbers to the character, the belongings, the stores and at last the level, and the first
 * failure ends them. Their order matters, since a later check indexes tables and the grid with
 * numbers that an earlier one has found in range. Within the level, squares and records are
 * compared both ways, so that each living creature and its square agree.
 */
#include "base/bits.h"
#include "base/geometry.h"
#include "catalogue/objects.h"
#include "catalogue/spells.h"
#include "items/flavours.h"
#include "shell/files/saved_game.h"
#include "zovar/sector.h"

#include <algorithm>
#include <bitset>
#include <span>

// What the rules take for granted. A save that breaks any of it could crash or hang the game; one that is
// merely odd is let through, since a panic save may have been made in the middle of anything.
namespace zovar {
namespace {

using std::ranges::all_of;

constexpr bool between(int value, int least, int most)
{
    return value >= least && value <= most;
}

bool names_only_spells(std::uint32_t spells)
{
    // Staying below this single bit means that no bit at or above it is set. With three spells the
    // limit would be 8, so 7 passes and 8 does not.
    return spells < bit(SPELLS_PER_REALM);
}

// Objects

bool suits_its_category(const object_rec& item)
{
    switch (item.tval) {
    case TV_MAGIC_BOOK:
    case TV_PRAYER_BOOK:    return names_only_spells(item.flags);
    // The subval must name one of the stores, counted from the first entrance.
    case TV_STORE_ENTRANCE: return between(item.subval - FIRST_ENTRANCE_SUBVAL, 0, STORE_COUNT - 1);
    default:                return flavour_exists(item);
    }
}

/// An object or the empty one.
bool is_sound(const object_rec& item)
{
    // No dice at all is fine whatever the sides, but a die that is rolled needs at least one side.
    const bool dice_can_be_rolled = item.damage.count == 0 || item.damage.sides > 0;
    // The kind is tested before the category. The suffix limit is inclusive, unlike that of the
    // kind. Only the empty object may have a number of zero.
    return item.kind < OBJECT_KIND_COUNT && item.suffix <= SUFFIX_COUNT && dice_can_be_rolled &&
           (item.empty() || item.number > 0) && suits_its_category(item);
}

bool can_be_owned(const object_rec& item)
{
    // Types from TV_GOLD upwards can lie on a level but cannot be carried, worn or sold.
    return !item.empty() && item.tval < TV_GOLD && is_sound(item);
}

bool belongings_are_sound(const saved_game& save)
{
    // The reader has already held pack_count within PACK_SLOTS, so this span fits the array.
    // Entries between the end of the pack and SLOT_WEAPON are not looked at.
    const auto pack = std::span(save.carried).first(save.pack_count);
    const auto worn = std::span(save.carried).subspan(SLOT_WEAPON);
    // The pack must run from the highest tval to the lowest, with equals allowed: 90, 90, 40
    // passes and 40, 90 fails. A worn slot may be empty, a pack slot below pack_count may not.
    return all_of(pack, can_be_owned) && std::ranges::is_sorted(pack, std::greater{}, &object_rec::tval) &&
           all_of(
               worn,
               [](const object_rec& item) { return item.empty() ? is_sound(item) : can_be_owned(item); }) &&
           save.equipment_count == save.occupied_equipment_slots();
}

bool store_is_sound(const store_rec& store)
{
    return store.owner < STORE_OWNER_COUNT &&
           all_of(std::span(store.stock).first(store.stock_count), can_be_owned, &store_item::item);
}

// The character

bool scores_are_sound(const per_ability<std::uint8_t>& scores)
{
    return all_of(scores, [](int score) { return between(score, MIN_SCORE, MAX_SCORE); });
}

bool character_is_sound(const player_rec& character)
{
    const player_misc& misc = character.misc;
    const player_stats& stats = character.stats;
    // Race and class are table indexes, hence the strict upper limits. Current hit points are not
    // tested here, only the maximum.
    return misc.race_index < RACE_COUNT && misc.class_index < CLASS_COUNT &&
           between(misc.level, 1, MAX_PLAYER_LEVEL) && misc.max_hp > 0 && misc.exp >= 0 &&
           scores_are_sound(stats.maximum) && scores_are_sound(stats.current) &&
           scores_are_sound(stats.effective);
}

bool spells_are_sound(const saved_game& save)
{
    // Joining the three sets lets one test find a bad bit in any of them. The class index below
    // must already have passed character_is_sound.
    const std::uint32_t spells = save.known_spells | save.tried_spells | save.lost_spells;
    if (class_table[save.player.misc.class_index].realm == magic_realm::none &&
        (spells != 0 || save.player.status.spells_to_learn != 0))
        return false;
    // NO_SPELL marks an unused place in the order, so it may stand beside real spell numbers.
    return names_only_spells(spells) && all_of(save.learning_order, [](int spell) {
               return spell < SPELLS_PER_REALM || spell == NO_SPELL;
           });
}

// The level

bool size_is_sound(const saved_level& level)
{
    const position size{level.height, level.width};
    // Only the two fixed sizes pass, and the last sector numbers must be those that follow from
    // the size. Later checks rely on this when they use the level's edges to index the grid.
    return (size == position{TOWN_HEIGHT, TOWN_WIDTH} || size == position{DUNGEON_HEIGHT, DUNGEON_WIDTH}) &&
           level.sector_row_last == (level.height - VIEW_HEIGHT) / SECTOR_HEIGHT &&
           level.sector_col_last == (level.width - VIEW_WIDTH) / SECTOR_WIDTH;
}

rectangle inside_of(const saved_level& level)
{
    // Leaves out the outermost row and column on each side: of ten rows, 0 to 9, rows 1 to 8
    // remain.
    return {1, 1, level.height - 2, level.width - 2};
}

cave_cell cell_of(const saved_level& level, position at)
{
    return level.grid[at.row][at.col];
}

/// Nothing that moves looks where the level ends: an unbroken wall stops it first.
bool terrain_is_sound(const saved_level& level)
{
    const rectangle inside = inside_of(level);
    // The whole grid is scanned, not just the level, because a town fills only part of the array.
    return all_of(WHOLE_GRID, [&](position at) {
        const cave_cell cell = cell_of(level, at);
        if (inside.contains(at))
            return cell.is_wall() || between(cell.terrain, TER_ROOM_DARK, TER_BLOCKED);
        // Growing the inside by one gives the level with its border, which must be permanent wall.
        // Squares beyond the border may have any terrain, but hold nothing either.
        return cell.creature == NO_CREATURE && !cell.holds_object() &&
               (cell.terrain == TER_PERMANENT || !inside.grown(1).contains(at));
    });
}

/// The player's mark may be missing, since entering the level sets it.
bool marks_are_sound(const saved_level& level)
{
    const position player_at{level.player_row, level.player_col};
    const auto mark_has_its_owner = [&](position at) {
        const cave_cell cell = cell_of(level, at);
        // The slot is compared with the end before it indexes the records, and the record must
        // name this very square.
        if (cell.holds_creature())
            return cell.creature < level.creatures_end && level.creatures[cell.creature].where() == at;
        return !cell.holds_player() || at == player_at;
    };
    // The position is tested first, since the next test indexes the grid with it.
    return inside_of(level).contains(player_at) && !cell_of(level, player_at).holds_creature() &&
           all_of(inside_of(level), mark_has_its_owner);
}

/// One that is marked dead has left its square.
bool creatures_are_sound(const saved_level& level)
{
    // This goes from record to square, where marks_are_sound goes from square to record. Together
    // they rule out a living creature without a mark and a creature on two squares.
    for (int slot = FIRST_CREATURE_SLOT; slot < level.creatures_end; ++slot) {
        const monster_rec& creature = level.creatures[slot];
        if (creature.race >= CREATURE_KIND_COUNT || !inside_of(level).contains(creature.where()) ||
            (!creature.is_dead() && cell_of(level, creature.where()).creature != slot))
            return false;
    }
    return true;
}

bool survives_thinning_out(const object_rec& item)
{
    return item.tval == TV_UP_STAIRS || item.tval == TV_DOWN_STAIRS || item.tval == TV_STORE_ENTRANCE;
}

/// A record may lie on no square, like a door that another was put over, but never on two.
bool floor_objects_are_sound(const saved_level& level)
{
    std::bitset<OBJECT_SLOTS> placed;
    // Counts the records that a new object could get: those past the end, and below, those that
    // could be cleared away. With 100 slots, an end of 98 and one ordinary object on a square,
    // that makes 3.
    int slots_to_be_had = OBJECT_SLOTS - level.objects_end;
    for (const position at : inside_of(level)) {
        const int slot = cell_of(level, at).object;
        if (slot == NO_OBJECT)
            continue;
        // The limit comes first, as it also keeps the index into the bitset in range. A slot that
        // is already set lies on a second square.
        if (slot >= level.objects_end || placed[slot])
            return false;
        placed.set(slot);

        const object_rec& item = level.objects[slot];
        // A square must not point to an empty record, and the town has no stairs up.
        if (item.empty() || (item.tval == TV_UP_STAIRS && level.depth == 0))
            return false;
        if (!survives_thinning_out(item))
            ++slots_to_be_had;
    }
    // Records that lie on no square are checked here too.
    return slots_to_be_had > 0 && all_of(std::span(level.objects).first(level.objects_end), is_sound);
}

/// Squares are drawn until a free one turns up: out of the player's sight for a new creature, wherever the
/// player goes, and close by for the shortest teleport.
bool has_room_to_spare(const saved_level& level)
{
    constexpr int WITHIN_ANY_TELEPORT = 6;
    const auto is_floor = [&](position at) { return cell_of(level, at).is_floor(); };

    // Starting from opposite extremes makes the difference negative when no free square exists, so
    // such a level fails.
    int leftmost = level.width;
    int rightmost = 0;
    for (const position at : inside_of(level)) {
        if (is_floor(at) && !cell_of(level, at).holds_creature()) {
            leftmost = std::min(leftmost, at.col);
            rightmost = std::max(rightmost, at.col);
        }
    }
    const rectangle nearby = around({level.player_row, level.player_col}, WITHIN_ANY_TELEPORT);
    // With a spread above twice MAX_SIGHT, one end is out of sight from any column. If sight were
    // 20 and the free squares ran from column 5 to 46, a player in column 25 would be 21 away from
    // the right end.
    return rightmost - leftmost > 2 * MAX_SIGHT &&
           std::ranges::any_of(nearby.within(inside_of(level)), is_floor);
}

bool level_is_sound(const saved_level& level)
{
    // The size must come first, and the marks before the room, which is measured around the
    // player's position.
    return level.depth >= 0 && size_is_sound(level) && terrain_is_sound(level) && marks_are_sound(level) &&
           creatures_are_sound(level) && floor_objects_are_sound(level) && has_room_to_spare(level);
}

} // namespace

bool is_playable(const saved_game& save)
{
    // For a dead character decode_save stops after the memory and the options, so the remaining
    // fields hold nothing from the file.
    if (save.is_dead())
        return true;
    // The character goes before the spells, which look up the class table by the class index
    // checked there.
    return save.turn >= 0 && between(save.message_last, 0, HISTORY_LINES - 1) &&
           character_is_sound(save.player) && spells_are_sound(save) && belongings_are_sound(save) &&
           all_of(save.stores, store_is_sound) && level_is_sound(save.level);
}

} // namespace zovar
