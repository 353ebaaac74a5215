/*
 * Checks the object tables that are ordered by level, and the records copied from an object kind.
 */
#include "catalogue/objects.h"
#include "support/fixture.h"

#include <algorithm>
#include <utility>

namespace zovar {
namespace {

using ObjectCatalogue = Terminal;

TEST_F(ObjectCatalogue, TheIndexCountsTheKindsUpToEachLevel)
{
    // Counts are cumulative: 55 - 24 = 31 kinds belong to level 1, and the equal counts at 20 and
    // 21 mean that level 21 has none.
    for (const auto& [level, count] : {std::pair{0, 24},
                                       {1, 55},
                                       {2, 69},
                                       {5, 111},
                                       {10, 163},
                                       {20, 230},
                                       {21, 230},
                                       {30, 265},
                                       {40, 300},
                                       {50, 344}})
        EXPECT_EQ(object_level_index[level], count) << "level " << level;
}

TEST_F(ObjectCatalogue, KindsAreSortedByLevelAndThenBackwards)
{
    // Swapping the ids in the pairs makes them descend within a level: 9 before 7 passes, 7 before
    // 9 fails. Because of `>=`, a repeated id fails too, so the ids are all distinct.
    const auto out_of_order = [](object_id a, object_id b) {
        return std::pair(object_kinds[a].level, b) >= std::pair(object_kinds[b].level, a);
    };
    EXPECT_EQ(std::ranges::adjacent_find(kinds_by_level, out_of_order), kinds_by_level.end());
    EXPECT_EQ(std::ranges::max(kinds_by_level), DUNGEON_KIND_COUNT - 1);
}

TEST_F(ObjectCatalogue, ABlankRecordIsTheEmptyObject)
{
    EXPECT_EQ(copy_object_kind(NOTHING), object_rec{});
}

TEST_F(ObjectCatalogue, ASecretDoorLooksLikeTheConfiguredWall)
{
    // Set before the copy, which must pick up the symbol in use at that moment.
    wall_symbol = '%';
    EXPECT_EQ(copy_object_kind(SECRET_DOOR).tchar, '%');
}

} // namespace
} // namespace zovar
