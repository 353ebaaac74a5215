/*
 * Carries out one move of a creature by trying its possible behaviours in a fixed order: breeding,
 * getting out of rock, stumbling in confusion, casting, and at last movement by its nature.
 * Breeding comes on top of the rest, while the others exclude one another. Steps and attacks go
 * through creature_step as an ordered list of ways, and the bits that the behaviours showed are
 * joined into the result of creature_acts.
 */
#include "dungeon/creature_behaviour.h"

#include "base/counter.h"
#include "base/geometry.h"
#include "base/random.h"
#include "character/advancement.h"
#include "combat/creature_damage.h"
#include "dungeon/creature_movement.h"
#include "dungeon/creature_spells.h"
#include "level/creature_list.h"
#include "level/doors.h"
#include "level/spawning.h"
#include "terminal/messages.h"
#include "zovar/player.h"

#include <algorithm>
#include <utility>

namespace zovar {
namespace {

constexpr int MAX_BREEDER_COUNT = 75;
constexpr int BREEDING_ODDS = 7;       ///< times the size of the crowd
constexpr int RESTING_BREED_TURNS = 7; ///< during a rest, only one turn in so many sees births
constexpr int BARREN_CROWD = 4;

constexpr dice CRUSH_OF_ROCK{8, 8};

/// Even a hunter takes a random step once in so many moves.
constexpr int STRAYING_ODDS = 200;

/// How many moves it must spend beside the player before they are sure that it never strikes.
constexpr int PEACEFUL_MOVES = 20;

struct erratic_gait {
    std::uint32_t flag = 0;
    int roll_below = 0;
};

constexpr std::array<erratic_gait, 3> erratic_gaits{
    {{RM_ERRATIC_75, 75}, {RM_ERRATIC_40, 40}, {RM_ERRATIC_20, 20}}};

/// The creatures on and around a square.
int crowd_around(position centre)
{
    int crowd = 0;
    for (const position at : around(centre))
        crowd += cell_at(at).holds_creature() ? 1 : 0;
    // At least 1, because maybe_breed multiplies its odds by this.
    return std::max(crowd, 1);
}

std::uint32_t maybe_breed(int slot)
{
    // 0 % 7 is 0, so a player who is not resting does not hold births back.
    if (breeder_count > MAX_BREEDER_COUNT || player.status.rest_turns % RESTING_BREED_TURNS != 0)
        return 0;
    const monster_rec& parent = monster_list[slot];
    const int crowd = crowd_around(parent.where());
    // A crowd of 1 gives a chance of 1 in 7, a crowd of 3 gives 1 in 21, and from 4 on there are
    // no births.
    if (crowd >= BARREN_CROWD || !one_in(BREEDING_ODDS * crowd))
        return 0;
    return breed_creature(parent.where(), parent.race, slot) ? RM_BREEDS : 0;
}

std::uint32_t step_out_of_rock(int slot)
{
    std::array<direction, COMPASS.size()> exits{};
    int count = 0;
    for (const direction way : COMPASS) {
        const cave_cell& cell = cell_at(neighbour(monster_list[slot].where(), way));
        // The player's square is left out, since a step there would be an attack and would not
        // free the creature.
        if (cell.is_floor() && !cell.holds_player())
            exits[count++] = way;
    }
    if (count == 0)
        return 0;

    // Only the first choice is drawn at random; the other exits stand behind it in case it is
    // barred.
    std::swap(exits[0], exits[rand_below(count)]);
    return creature_step(slot, std::span(exits).first(std::min(count, WAYS_PER_MOVE)));
}

void dig_out_of_rock(int slot)
{
    const creature_acting acting(slot);
    // The crush takes 8 to 64 hit points. If it kills, the wall stays and the slot is not used
    // again here.
    if (hurt_creature(slot, dice_total(CRUSH_OF_ROCK))) {
        show_message("You hear a scream muffled by rock!");
        advance_levels();
    } else {
        show_message("A creature digs itself out from the rock!");
        remove_wall(monster_list[slot].where());
    }
}

std::uint32_t escape_from_rock(int slot)
{
    const std::uint32_t seen = step_out_of_rock(slot);
    // Asked again after the step, because there may have been no exit, or those tried may have
    // been barred.
    if (is_caught_in_rock(monster_list[slot]))
        dig_out_of_rock(slot);
    return seen;
}

/// Confusion is how the undead are turned: they flee, where others reel about.
std::uint32_t stumble(int slot)
{
    monster_rec& creature = monster_list[slot];
    const monster_race& race = race_of(creature);
    const way_list ways = race.is(RD_UNDEAD) ? flight_directions(creature) : random_directions();
    const std::uint32_t seen = race.behaves(RM_STAYS) ? 0 : creature_step(slot, ways);
    // This runs down even for a creature that stays put, so its confusion wears off too.
    --creature.confused_turns;
    return seen;
}

void note_peaceful_neighbour(monster_memory& memory)
{
    count_up(memory.attack_seen[0]);
    if (memory.attack_seen[0] > PEACEFUL_MOVES)
        memory.move_seen |= RM_MAGIC_ONLY;
}

std::uint32_t move_by_nature(int slot)
{
    const monster_rec& creature = monster_list[slot];
    const monster_race& race = race_of(creature);

    for (const auto& [flag, roll_below] : erratic_gaits) {
        // Each flag the race has gets its own roll, and a roll below 75 has 74 chances in 100.
        // With the flags for 75 and 40, a creature moves at random in 74% + 26% x 39%, or about
        // 84% of its moves.
        if (race.behaves(flag) && rand_1_to(100) < roll_below)
            return flag | creature_step(slot, random_directions());
    }
    if (race.behaves(RM_MOVES))
        return RM_MOVES |
               creature_step(slot, one_in(STRAYING_ODDS) ? random_directions() : chase_directions(creature));
    // Beside the player, the first chase direction leads to the player's own square, so this is an
    // attack and not a walk.
    if (race.behaves(RM_STAYS))
        return creature.is_beside_player() ? creature_step(slot, chase_directions(creature)) : RM_STAYS;
    if (race.behaves(RM_MAGIC_ONLY) && creature.is_beside_player())
        note_peaceful_neighbour(memory_of(creature));
    return 0;
}

} // namespace

std::uint32_t creature_acts(int slot)
{
    const monster_rec& creature = monster_list[slot];
    const std::uint32_t seen = race_of(creature).behaves(RM_BREEDS) ? maybe_breed(slot) : 0;

    // Making room for its young may have cost the parent its own life.
    if (creature.is_dead())
        return seen;
    // Rock comes before confusion, so confused_turns does not run down while the creature is
    // getting out.
    if (is_caught_in_rock(creature))
        return seen | escape_from_rock(slot);
    if (creature.confused_turns > 0)
        return seen | stumble(slot);
    if (creature_casts(slot))
        return seen;
    return seen | move_by_nature(slot);
}

} // namespace zovar
