/*
 * Picks a kind of creature to suit a depth and puts it on a square, whether to stock a level,
 * answer a summons, breed or bring on a final creature. Each of these paths ends in
 * spawn_creature, which secures a slot, fills the record and marks the square. It does not test
 * the square, so callers find or clear one first. Kinds are drawn through monster_level_index,
 * where a level's entry is the index just past its last kind; this needs monster_races sorted by
 * level.
 */
#include "level/spawning.h"

#include "base/random.h"
#include "catalogue/creatures.h"
#include "level/creature_list.h"
#include "level/squares.h"
#include "level/visibility.h"
#include "zovar/game.h"
#include "zovar/player.h"

#include <algorithm>
#include <cstdlib>

namespace zovar {
namespace {

constexpr int OUT_OF_DEPTH_ODDS = 50;
constexpr int OUT_OF_DEPTH_DEVIATION = 4;
constexpr int SUMMONING_DEPTH_BONUS = 2;
constexpr int SUMMONING_TRIES = 10;
constexpr int BREEDING_TRIES = 19;

/// A kind from the dungeon's first up to the last of a level.
int random_kind_up_to(int level)
{
    // Entry 0 ends the town's kinds and so starts the dungeon's. If it were 10 and the level's
    // entry 60, the result would be 10 to 59.
    return monster_level_index[0] + rand_below(monster_level_index[level] - monster_level_index[0]);
}

/// Mostly the level of the deeper of two kinds that live at this depth or above; rarely a deeper one still.
int creature_level_for_depth(int depth)
{
    if (one_in(OUT_OF_DEPTH_ODDS))
        return std::min(depth + 1 + std::abs(gauss_roll(0, OUT_OF_DEPTH_DEVIATION)), MAX_CREATURE_LEVEL);
    const int first = random_kind_up_to(depth);
    const int second = random_kind_up_to(depth);
    // The higher index is never the shallower kind, so taking it favours deeper levels. Just its
    // level is used; creature_kind_for_depth then draws afresh among the kinds of that level.
    return monster_races[std::max(first, second)].level;
}

int random_undead_kind()
{
    constexpr int KINDS_SEARCHED = 20;
    for (;;) {
        const int start = rand_below(monster_level_index[MAX_CREATURE_LEVEL]);
        // Looks through at most 20 kinds from a random start, and not past EVIL_SNURG; if none is
        // undead, a new start is drawn.
        for (int kind = start; kind < start + KINDS_SEARCHED && kind <= EVIL_SNURG; ++kind) {
            if (monster_races[kind].is(RD_UNDEAD))
                return kind;
        }
    }
}

bool make_room_for_creature()
{
    return monsters_end < CREATURE_SLOTS || thin_out_creatures();
}

position vacant_square_beyond(int distance)
{
    for (;;) {
        const position at = random_inner_square();
        if (cell_at(at).is_vacant() && range_between(player_position(), at) > distance)
            return at;
    }
}

std::optional<position> call_up(position near, int race, wakefulness state)
{
    for (int attempt = 0; attempt < SUMMONING_TRIES; ++attempt) {
        const position at = random_square_near(near, 1, 1);
        // The first vacant square settles it. A failure there means that no slot could be freed,
        // so other squares would not help.
        if (inside_edge(at) && cell_at(at).is_vacant())
            return spawn_creature(at, race, state) ? std::optional(at) : std::nullopt;
    }
    return std::nullopt;
}

bool can_be_born_on(position at, const monster_race& race)
{
    if (!inside_edge(at))
        return false;
    const cave_cell cell = cell_at(at);
    if (!cell.is_floor() || cell.holds_object() || cell.holds_player())
        return false;
    return !cell.holds_creature() || race.eats(race_of(creature_at(at)));
}

bool give_birth(position at, int race, int parent_slot)
{
    // Goes before the birth, while the square still bears the eaten creature's mark. Naming the
    // parent as actor keeps the parent's own slot from shifting.
    if (cell_at(at).holds_creature())
        remove_creature(cell_at(at).creature, parent_slot);
    // spawn_creature may thin out the list, and remove_creature takes acting_monster as its
    // default actor. The guard makes that the parent for the length of this statement.
    if (const creature_acting parent(parent_slot); !spawn_creature(at, race, wakefulness::awake))
        return false;
    ++breeder_count;
    update_creature_visibility(cell_at(at).creature);
    return creature_at(at).visible;
}

} // namespace

int creature_kind_for_depth(int depth)
{
    if (depth == 0)
        return rand_below(monster_level_index[0]);
    const int level = creature_level_for_depth(std::min(depth, MAX_CREATURE_LEVEL));
    // Level must be at least 1 here, as the entry before it marks where its kinds begin.
    const int first_of_level = monster_level_index[level - 1];
    return first_of_level + rand_below(monster_level_index[level] - first_of_level);
}

int random_dungeon_kind()
{
    return random_kind_up_to(MAX_CREATURE_LEVEL);
}

bool spawn_creature(position at, int race, wakefulness state)
{
    if (!make_room_for_creature())
        return false;

    const monster_race& kind = monster_races[race];
    const int slot = monsters_end++;
    monster_rec& creature = monster_list[slot];
    creature = {};
    creature.race = race;
    creature.row = at.row;
    creature.col = at.col;
    creature.hp = kind.is(RD_MAX_HP) ? kind.hit_dice.maximum() : dice_total(kind.hit_dice);
    // Speeds are relative to the player's: a kind of NORMAL_SPEED gets 1 while the player's speed
    // is 0, and 2 if the player is one step slower. change_player_speed later shifts both alike.
    creature.speed = 1 + kind.speed - NORMAL_SPEED + player.status.speed;
    // A kind with sleep 5 gets 10 plus 1 to 50, so 11 to 60.
    if (state == wakefulness::asleep && kind.sleep != 0)
        creature.sleep = 2 * kind.sleep + rand_1_to(10 * kind.sleep);
    cell_at(at).creature = slot;
    update_creature_range(slot);
    return true;
}

void spawn_random_creatures(int count, int min_distance, wakefulness state)
{
    for (int placed = 0; placed < count; ++placed) {
        const position at = vacant_square_beyond(min_distance);
        const int race = creature_kind_for_depth(dungeon_level);
        // A dragon that came awake would leave the player no chance.
        if (const char symbol = monster_races[race].symbol; symbol == 'd' || symbol == 'D')
            state = wakefulness::asleep;
        spawn_creature(at, race, state);
    }
}

std::optional<position> call_up_creature(position near, wakefulness state)
{
    return call_up(near, creature_kind_for_depth(dungeon_level + SUMMONING_DEPTH_BONUS), state);
}

std::optional<position> call_up_undead(position near)
{
    return call_up(near, random_undead_kind(), wakefulness::awake);
}

void spawn_final_creature()
{
    if (has_won || !make_room_for_creature())
        return;
    position at = vacant_square_beyond(MAX_SIGHT);
    // vacant_square_beyond does not rule out objects, so squares are drawn until one has none.
    while (cell_at(at).holds_object())
        at = vacant_square_beyond(MAX_SIGHT);
    spawn_creature(at, one_in(2) ? EVIL_SNURG : BALROG, wakefulness::awake);
}

bool breed_creature(position parent, int race, int parent_slot)
{
    for (int attempt = 0; attempt < BREEDING_TRIES; ++attempt) {
        const position at = random_square_near(parent, 1, 1);
        if (at != parent && can_be_born_on(at, monster_races[race]))
            return give_birth(at, race, parent_slot);
    }
    return false;
}

} // namespace zovar
