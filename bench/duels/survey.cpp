/*
 * Measures one class against the whole catalogue, and ranks the kinds of a level by what they
 * cost. The career comes first, since it sets the level of the character who meets each kind at
 * its native depth. Later queries only read the stored records.
 */
#include "duels/survey.h"

#include "catalogue/creatures.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zovar::duels {
namespace {

constexpr int DUELS_PER_KIND = 200;
constexpr int DUELS_ON_THE_FIRST_LEVEL = 1000;

} // namespace

std::ranges::iota_view<int, int> kinds_of_levels(int first, int last)
{
    // An index entry is where the next level's rows begin, so levels 3 to 5 run from entry 2 up
    // to, but not including, entry 5.
    return std::views::iota(int{monster_level_index[first - 1]}, int{monster_level_index[last]});
}

survey::survey(class_id profession) : class_index(profession), progress(follow_career(profession))
{
    for (const int kind : kinds_of_levels(1, MAX_CREATURE_LEVEL)) {
        const int depth = monster_races[kind].level;
        // at_depth() reads the class and the career, both initialized before this body runs.
        records[kind] =
            fight_duels(at_depth(depth), kind, depth == 1 ? DUELS_ON_THE_FIRST_LEVEL : DUELS_PER_KIND);
    }
}

reference survey::at_depth(int depth) const
{
    return {.profession = class_index,
            .level = static_cast<int>(std::lround(progress[depth].level)),
            .depth = depth,
            .owned = outfit_for_depth(class_index, depth)};
}

std::vector<int> survey::by_danger(int level) const
{
    const auto natives = kinds_of_levels(level, level);
    std::vector<int> kinds(natives.begin(), natives.end());
    // Equal costs are ordered by row, which keeps the order the same from run to run.
    std::ranges::sort(kinds, {}, [this](int kind) { return std::pair(records[kind].cost, kind); });
    return kinds;
}

const duel_record& survey::typical(int level) const
{
    const std::vector<int> kinds = by_danger(level);
    // Of four kinds this is the third. The level must have at least one.
    return records[kinds[kinds.size() / 2]];
}

} // namespace zovar::duels
