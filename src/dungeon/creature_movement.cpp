/*
 * Works out which ways a creature would like to go and carries out its step. The lists of ways
 * come in order of preference, for chasing, fleeing or wandering, and creature_step tries them
 * until one uses up the move. Each try may end in a door worked or battered, an attack on the
 * player, a weaker creature eaten, or a plain change of square. What the creature showed is
 * gathered in one set of bits that is handed down through all the tries.
 */
#include "dungeon/creature_movement.h"

#include "base/geometry.h"
#include "base/random.h"
#include "catalogue/creatures.h"
#include "catalogue/objects.h"
#include "dungeon/creature_blows.h"
#include "level/activity.h"
#include "level/creature_list.h"
#include "level/doors.h"
#include "level/floor_objects.h"
#include "level/visibility.h"
#include "terminal/messages.h"
#include "view/map_view.h"
#include "zovar/player.h"

#include <cstdlib>

namespace zovar {
namespace {

using enum direction;

// The ways to a player who is above and to the right. For the other three quarters they are mirrored.
constexpr way_list MOSTLY_UP{up, up_right, up_left, right, left};
// For a gap with more rows than columns, but at most twice as many, such as 3 up and 2 to the
// right.
constexpr way_list STEEP_DIAGONAL{up_right, up, right, up_left, down_right};
constexpr way_list FLAT_DIAGONAL{up_right, right, up, down_right, up_left};
constexpr way_list MOSTLY_RIGHT{right, up_right, down_right, up, down};

/// How hard a door is for a creature, beyond its own lock or jam.
struct door_odds {
    int sturdiness = 0;
    // At or below this many hit points plus the door's hold, the creature has no chance at all.
    int least_hp = 0;
};

constexpr door_odds WITH_HANDS{.sturdiness = 50, .least_hp = 10};
constexpr door_odds BY_BATTERING{.sturdiness = 80, .least_hp = 20};

/// A creature breaks the rune of protection about as many times in this as its level.
constexpr int RUNE_STRENGTH = 3000;

// After barred, creature_step tries the next way; move_spent ends the move, even if nothing came
// of it, as when a door holds.
enum class attempt : std::uint8_t { barred, move_spent };

const way_list& approach(int rows, int cols)
{
    // 5 rows and 2 columns are mostly up, since 5 > 4; 4 and 2 are a steep diagonal; 2 and 2 are a
    // flat one.
    if (rows > 2 * cols)
        return MOSTLY_UP;
    if (cols > 2 * rows)
        return MOSTLY_RIGHT;
    return rows > cols ? STEEP_DIAGONAL : FLAT_DIAGONAL;
}

/// The direction with its two parts multiplied by 1 or -1 each.
direction mirrored(direction way, position signs)
{
    constexpr int KEYS_PER_ROW = 3;
    const position step = neighbour({}, way);
    // This relies on directions being numbered like a keypad: a row up adds 3 and a column right
    // adds 1. With signs {-1, 1}, up_right goes from here + 4 to here - 2, which is down_right.
    return static_cast<direction>(static_cast<int>(here) - KEYS_PER_ROW * step.row * signs.row +
                                  step.col * signs.col);
}

/// A creature's strength is its hit points.
bool overcomes_door(const monster_rec& creature, const object_rec& door, door_odds odds)
{
    // The sign of p1 tells a lock (above 0) from a jam (below 0), and its size is the hold. With
    // 50 hit points, a hold of 10 and the odds for hands, a roll of 1 to 3060 must be below 1200,
    // a chance of about 39%.
    const int hold = std::abs(door.p1);
    return rand_1_to((creature.hp + 1) * (odds.sturdiness + hold)) <
           40 * (creature.hp - odds.least_hp - hold);
}

void hear_door_burst()
{
    show_message("You hear a door burst open!");
    interrupt_activity();
}

/// Opens, unlocks or forces a door, and says whether it now stands open.
bool work_door(const monster_rec& creature, position at)
{
    object_rec& door = object_at(at);
    if (door.tval == TV_SECRET_DOOR || door.p1 == 0) {
        open_door(at);
        return true;
    }
    if (!overcomes_door(creature, door, WITH_HANDS))
        return false;
    if (door.p1 > 0) {
        // Unlocking takes the whole move. The door stays shut, and with p1 at 0 it opens without a
        // roll at the next try.
        door.p1 = 0;
        return false;
    }
    hear_door_burst();
    burst_door(at);
    redraw_cell(at);
    return true;
}

void batter_door(const monster_rec& creature, position at)
{
    // Even a door that is neither locked nor jammed must be broken by a creature without hands:
    // with 50 hit points, a roll of 1 to 4080 must be below 1200.
    if (!overcomes_door(creature, object_at(at), BY_BATTERING))
        return;
    burst_door(at);
    redraw_cell(at);
    hear_door_burst();
}

attempt meet_obstacle(const monster_rec& creature, position at, std::uint32_t& seen)
{
    const object_category obstacle = object_at(at).tval;
    if (race_of(creature).behaves(RM_OPENS_DOORS) &&
        (obstacle == TV_CLOSED_DOOR || obstacle == TV_SECRET_DOOR)) {
        if (work_door(creature, at))
            seen |= RM_OPENS_DOORS;
        // Opening a door costs the move, so the creature can enter only on a later one.
        return attempt::move_spent;
    }
    if (obstacle == TV_CLOSED_DOOR) {
        batter_door(creature, at);
        return attempt::move_spent;
    }
    // This includes a secret door for a creature that cannot open doors; to it, that is no
    // different from a wall.
    return attempt::barred;
}

/// Whether there is a rune of protection on the square, and it holds.
bool warded_off(const monster_race& race, position at)
{
    const object_rec& rune = object_at(at);
    if (rune.tval != TV_VISIBLE_TRAP || rune.subval != TRAP_WARDING_RUNE)
        return false;
    // At level 30 the rune breaks on a roll of 1 to 29 out of 3000, or about 1%. At level 1 it
    // never breaks.
    if (rand_1_to(RUNE_STRENGTH) >= race.level)
        return true;

    if (at == player_position())
        show_message("The rune of protection is broken!");
    clear_cell_object(at);
    return false;
}

/// Eats the creature on a square if it can, and says whether it did.
bool eat_weaker(int slot, position at, std::uint32_t& seen)
{
    const monster_rec& victim = creature_at(at);
    if (!race_of(monster_list[slot]).eats(race_of(victim)))
        return false;

    // This must be read before the removal, while victim still stands for the creature that is
    // eaten.
    if (victim.visible)
        seen |= RM_EATS_WEAKER;
    remove_creature(cell_at(at).creature, slot);
    return true;
}

void enter_square(int slot, position to, std::uint32_t& seen)
{
    monster_rec& creature = monster_list[slot];
    // The object is cleared away before the creature moves in. Gold, and whatever has a higher
    // tval, is left alone.
    if (race_of(creature).behaves(RM_PICKS_UP) && cell_at(to).holds_object() &&
        object_at(to).tval < TV_GOLD) {
        seen |= RM_PICKS_UP;
        clear_cell_object(to);
    }

    // Saved now, because where() gives the new square once the creature has moved.
    const position from = creature.where();
    move_creature(slot, to);
    if (creature.visible) {
        creature.visible = false;
        redraw_cell(from);
    }
}

attempt try_square(int slot, position target, std::uint32_t& seen)
{
    const monster_rec& creature = monster_list[slot];
    const monster_race& race = race_of(creature);
    const cave_cell& cell = cell_at(target);

    // This comes first, so that not even creatures that pass through walls can enter permanent
    // rock.
    if (cell.terrain == TER_PERMANENT)
        return attempt::barred;
    if (!cell.is_floor()) {
        if (!race.behaves(RM_PASSES_WALLS))
            return meet_obstacle(creature, target, seen);
        seen |= RM_PASSES_WALLS;
    }
    // A creature that stays put loses its move here; if it were merely barred, creature_step would
    // try the next way and it would walk off.
    if (warded_off(race, target))
        return race.behaves(RM_STAYS) ? attempt::move_spent : attempt::barred;

    if (cell.holds_player()) {
        // Brought up to date before the attack, because creature_melee settles at its start how
        // the creature is named.
        if (!creature.visible)
            update_creature_visibility(slot);
        creature_melee(slot);
        return attempt::move_spent;
    }
    // A way that leads back to the creature's own square does not count as taken, or it would be
    // weighed up as its own prey.
    if (cell.holds_creature() && cell.creature != slot && !eat_weaker(slot, target, seen))
        return attempt::barred;

    enter_square(slot, target, seen);
    return attempt::move_spent;
}

} // namespace

way_list chase_directions(const monster_rec& creature)
{
    const position gap = player_position() - creature.where();
    // The lists are written for a player above and to the right. For a player 3 rows below and 1
    // column to the left, the signs are {-1, -1}, and MOSTLY_UP becomes down, down_left,
    // down_right, left, right.
    const position signs{gap.row > 0 ? -1 : 1, gap.col > 0 ? 1 : -1};

    way_list ways = approach(std::abs(gap.row), std::abs(gap.col));
    for (direction& way : ways)
        way = mirrored(way, signs);
    return ways;
}

way_list flight_directions(const monster_rec& creature)
{
    constexpr int FORWARD_WAYS = 3;
    way_list ways = chase_directions(creature);
    // The three best ways towards the player are turned about; the rest are random, so a cornered
    // creature may still slip past or attack.
    for (int index = 0; index < WAYS_PER_MOVE; ++index)
        ways[index] = index < FORWARD_WAYS ? opposite(ways[index]) : random_direction();
    return ways;
}

way_list random_directions()
{
    way_list ways{};
    // Each way is drawn separately, so the same one may come up twice.
    for (direction& way : ways)
        way = random_direction();
    return ways;
}

std::uint32_t creature_step(int slot, std::span<const direction> ways)
{
    std::uint32_t seen = 0;
    // If all the ways are barred the creature stays where it is, but bits set during the failed
    // tries are still returned.
    for (const direction way : ways) {
        if (try_square(slot, neighbour(monster_list[slot].where(), way), seen) == attempt::move_spent)
            break;
    }
    return seen;
}

} // namespace zovar
