/*
 * Turns a dead creature's drop bits into treasure on the floor around it and reports what the
 * player saw. The count is rolled first, then each drop looks for its own square and is made an
 * object or gold. The report packs the kinds seen and their number into one word, which
 * remember_drops merges into the memory of the kind.
 */
#include "combat/drops.h"

#include "base/random.h"
#include "items/generation.h"
#include "terminal/messages.h"
#include "view/map_view.h"
#include "view/sidebar.h"
#include "view/sight.h"
#include "zovar/game.h"
#include "zovar/level.h"

#include <algorithm>
#include <optional>

namespace zovar {
namespace {

constexpr int DROP_SPREAD = 2;
constexpr int DROP_TRIES = 21;

// The bits add up rather than exclude each other, so with all five set the count can reach 16. The
// first two succeed on 59 and 89 rolls in 100, as the comparison is strict.
int roll_drop_count(std::uint32_t flags)
{
    int count = 0;
    if ((flags & RM_DROP_60) != 0 && rand_1_to(100) < 60)
        ++count;
    if ((flags & RM_DROP_90) != 0 && rand_1_to(100) < 90)
        ++count;
    if ((flags & RM_DROP_1D2) != 0)
        count += dice_total({1, 2});
    if ((flags & RM_DROP_2D2) != 0)
        count += dice_total({2, 2});
    if ((flags & RM_DROP_4D2) != 0)
        count += dice_total({4, 2});
    return count;
}

std::optional<position> find_drop_square(position centre)
{
    for (int tries = 0; tries < DROP_TRIES; ++tries) {
        const position at = random_square_near(centre, DROP_SPREAD, DROP_SPREAD);
        // The edge test comes first so that cell_at is not asked about a square that fails it. The
        // clear line keeps treasure from landing behind a wall.
        if (inside_edge(at) && cell_at(at).is_floor() && !cell_at(at).holds_object() &&
            line_is_clear(centre, at))
            return at;
    }
    return std::nullopt;
}

/// Puts one object or one heap of gold on a square, and returns the drop bits that say which it was.
std::uint32_t drop_treasure(position at, std::uint32_t flags)
{
    // With both bits set, 49 rolls in 100 give an object and the rest gold. Without the object bit
    // it is gold in any case.
    const bool is_object =
        (flags & RM_DROPS_OBJ) != 0 && ((flags & RM_DROPS_GOLD) == 0 || rand_1_to(100) < 50);
    if (!is_object) {
        new_gold(at);
        return RM_DROPS_GOLD;
    }
    new_depth_object(at, (flags & RM_SMALL_DROPS) != 0 ? object_size::small : object_size::any);
    return flags & (RM_DROPS_OBJ | RM_SMALL_DROPS);
}

/// What finds no free square is lost.
std::uint32_t strew_treasure_near(position centre, int count, std::uint32_t flags)
{
    std::uint32_t kinds_seen = 0;
    std::uint32_t count_seen = 0;
    for (int drop = 0; drop < count; ++drop) {
        const std::optional<position> at = find_drop_square(centre);
        if (!at)
            continue;
        const std::uint32_t kind = drop_treasure(*at, flags);
        redraw_cell(*at);
        // Only drops in sight are reported, so the memory may hold fewer than really fell.
        if (cell_at(*at).is_seen()) {
            kinds_seen |= kind;
            ++count_seen;
        }
    }
    return kinds_seen | count_seen << DROP_COUNT_SHIFT;
}

void win_game()
{
    has_won = true;
    sidebar_mark();
    show_message("*** CONGRATULATIONS *** You have won the game.");
    show_message("You cannot save this game, but you may retire when ready.");
}

} // namespace

std::uint32_t creature_death_drops(position at, std::uint32_t flags)
{
    const std::uint32_t report = strew_treasure_near(at, roll_drop_count(flags), flags);
    if ((flags & RM_WINNER) != 0 && !death_flag)
        win_game();
    return report;
}

void remember_drops(monster_memory& memory, std::uint32_t report)
{
    // The count is a number inside the word, so it takes the larger value instead of being merged
    // bit by bit: counts of 1 and 2 would otherwise become 3. The kind bits are simply joined.
    const std::uint32_t most = std::max(memory.move_seen & RM_DROP_COUNT, report & RM_DROP_COUNT);
    memory.move_seen = ((memory.move_seen | report) & ~RM_DROP_COUNT) | most;
}

} // namespace zovar
