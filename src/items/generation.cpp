#include "items/generation.h"

#include "base/random.h"
#include "catalogue/objects.h"
#include "items/magic_roll.h"
#include "level/floor_objects.h"
#include "terminal/messages.h"
#include "view/map_view.h"

#include <algorithm>

namespace zovar {
namespace {

/// One find in so many, of objects and of gold alike, is better than its depth.
constexpr int LUCKY_FIND_ODDS = 12;

int level_of_find(int depth)
{
    if (depth >= MAX_OBJECT_LEVEL)
        return MAX_OBJECT_LEVEL;
    if (one_in(LUCKY_FIND_ODDS))
        return std::min(depth * MAX_OBJECT_LEVEL / rand_1_to(MAX_OBJECT_LEVEL) + 1, MAX_OBJECT_LEVEL);
    return depth;
}

object_id kind_of_exactly(int level)
{
    const int first = level == 0 ? 0 : object_level_index[level - 1];
    return kinds_by_level[first + rand_below(object_level_index[level] - first)];
}

/// Half the time all kinds are equally likely; otherwise the deepest of three draws sets the level.
object_id kind_of_at_most(int level)
{
    const int choices = object_level_index[level];
    if (one_in(2))
        return kinds_by_level[rand_below(choices)];

    int deepest = 0;
    for (int draw = 0; draw < 3; ++draw)
        deepest = std::max(deepest, rand_below(choices));
    return kind_of_exactly(object_kinds[kinds_by_level[deepest]].level);
}

/// Whether it would fit into a chest.
bool is_small(const object_kind& kind)
{
    constexpr int HEAVIEST_SMALL_WEAPON = 150;
    switch (kind.tval) {
    case TV_CHEST:
    case TV_LAUNCHER:
    case TV_POLEARM:
    case TV_HARD_ARMOUR:
    case TV_SOFT_ARMOUR:
    case TV_STAFF:       return false;
    case TV_HAFTED:
    case TV_SWORD:
    case TV_DIGGER:      return kind.weight <= HEAVIEST_SMALL_WEAPON;
    default:             return true;
    }
}

object_id treasure_for_level(int level)
{
    int grade = rand_1_to(level + 2) / 2;
    if (one_in(LUCKY_FIND_ODDS))
        grade += rand_1_to(level + 1);
    return static_cast<object_id>(std::min<int>(COPPER + grade, MITHRIL));
}

void notice_if_underfoot(position at)
{
    if (cell_at(at).holds_player())
        show_message("You feel something roll beneath your feet.");
}

/// Gives up if it finds no free square soon.
void scatter_one(position centre)
{
    constexpr int TRIES = 11;
    constexpr int OBJECT_PERCENT = 74;
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        const position at = random_square_near(centre, 2, 3);
        if (inside_edge(at) && cell_at(at).terrain <= TER_BLOCKED && !cell_at(at).holds_object())
            return percent_chance(OBJECT_PERCENT) ? new_depth_object(at) : new_gold(at);
    }
}

} // namespace

object_id object_kind_for_level(int level, object_size size)
{
    if (level == 0)
        return kind_of_exactly(0);

    const int reach = level_of_find(level);
    object_id kind = kind_of_at_most(reach);
    while (size == object_size::small && !is_small(object_kinds[kind]))
        kind = kind_of_at_most(reach);
    return kind;
}

void new_depth_object(position at, object_size size)
{
    object_rec& item = new_floor_object(at);
    item = copy_object_kind(object_kind_for_level(dungeon_level, size));
    roll_object_magic(item, dungeon_level);
    notice_if_underfoot(at);
}

void new_gold(position at)
{
    constexpr int SPREAD = 8;
    object_rec& heap = new_floor_object(at);
    heap = copy_object_kind(treasure_for_level(dungeon_level));
    heap.cost += SPREAD * rand_1_to(heap.cost);
    heap.cost += rand_1_to(SPREAD);
    notice_if_underfoot(at);
}

void sift_cleared_rubble(position at)
{
    constexpr int FINDING_ODDS = 10;
    if (one_in(FINDING_ODDS)) {
        new_depth_object(at);
        if (cell_at(at).is_seen())
            show_message("You have found something!");
    }
    redraw_cell(at);
}

void scatter_objects(position centre, int count)
{
    for (int placed = 0; placed < count; ++placed)
        scatter_one(centre);
}

} // namespace zovar
