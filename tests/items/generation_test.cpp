/*
 * Checks which kinds are found at a depth, what gold is worth and where a heap of objects lands.
 * Some tests draw thousands of finds and look at the set of kinds; others use given_luck, whose
 * predicate spells out, in order, the random draws the code under test should then make.
 */
#include "catalogue/objects.h"
#include "items/generation.h"
#include "support/fixture.h"

#include <set>

namespace zovar {
namespace {

using Finds = Game;

std::set<object_id> kinds_found(int level, object_size size)
{
    std::set<object_id> kinds;
    // Enough draws that missing a possible kind is very unlikely, which the exact comparisons
    // below rely on.
    for (int find = 0; find < 20'000; ++find)
        kinds.insert(object_kind_for_level(level, size));
    return kinds;
}

TEST_F(Finds, TheTownYieldsOnlyItsOwnKindsAndTheDepthsAll)
{
    EXPECT_THAT(kinds_found(0, object_size::any),
                testing::UnorderedElementsAreArray(kinds_by_level.begin(), kinds_by_level.begin() + 24));
    EXPECT_EQ(kinds_found(99, object_size::any).size(), DUNGEON_KIND_COUNT);
}

TEST_F(Finds, ASmallFindIsNothingBulky)
{
    const std::set<object_id> kinds = kinds_found(50, object_size::small);
    for (const object_id bulky : {SMALL_IRON_CHEST, SLING, JAVELIN, ROBE, CHAIN_MAIL, STAFF_OF_LIGHT})
        EXPECT_FALSE(kinds.contains(bulky)) << object_kinds[bulky].name;
    for (int sword = MAIN_GAUCHE; sword <= BROKEN_SWORD; ++sword)
        EXPECT_EQ(kinds.contains(static_cast<object_id>(sword)), object_kinds[sword].weight <= 150);
}

TEST_F(Finds, ALuckyFindReachesFarBelowItsDepth)
{
    // The last draw picks the final position below object_level_index[26], which holds a kind of
    // level 26 although level 1 was asked for.
    given_luck([] {
        return rand_1_to(12) == 1 && rand_1_to(50) == 2 && rand_below(2) == 0 &&
               rand_below(object_level_index[26]) == object_level_index[26] - 1;
    });
    EXPECT_EQ(object_kinds[object_kind_for_level(1, object_size::any)].level, 26);
}

TEST_F(Finds, TreasureIsGradedByDepthUpToMithril)
{
    given_luck(
        [] { return rand_1_to(3) == 3 && rand_1_to(12) != 1 && rand_1_to(4) == 3 && rand_1_to(8) == 5; });
    run([] { new_gold({1, 1}); });
    EXPECT_EQ(object_at({1, 1}).kind, COPPER_2);
    // The last two draws fixed above supply the 3 and the 5: 4 + 24 + 5 = 33.
    EXPECT_EQ(object_at({1, 1}).cost, 4 + 8 * 3 + 5);
    EXPECT_EQ(said(), "");

    dungeon_level = 99;
    given_luck([] { return rand_1_to(101) == 101; });
    run([] { new_gold(player_position()); });
    EXPECT_EQ(object_at(player_position()).kind, MITHRIL);
    EXPECT_EQ(said(), "You feel something roll beneath your feet.");
}

TEST_F(Finds, AHeapCoversTheFreeFloorNearbyAndTheRestIsLost)
{
    given_map("#######",
              "#.+#..@",
              "#######");
    scatter_objects({1, 1}, 50);
    EXPECT_TRUE(cell_at({1, 1}).holds_object());
    EXPECT_TRUE(cell_at({1, 4}).holds_object());
    EXPECT_EQ(object_at({1, 2}).kind, CLOSED_DOOR);
    // Of the 50 objects two find room; the door that was already there is the third slot.
    EXPECT_EQ(level_objects_end, FIRST_OBJECT_SLOT + 3);
}

} // namespace
} // namespace zovar
