/*
 * Checks the small helpers for rectangles, distances, capped counters and typed numbers, mostly at
 * their edges.
 */
#include "base/counter.h"
#include "base/geometry.h"
#include "base/text.h"

#include <gmock/gmock.h>

#include <vector>

namespace zovar {
namespace {

std::vector<position> walk(const rectangle& area)
{
    return {area.begin(), area.end()};
}

TEST(Geometry, ARectangleIsWalkedRowByRow)
{
    EXPECT_EQ(walk({1, 4, 2, 5}), (std::vector<position>{{1, 4}, {1, 5}, {2, 4}, {2, 5}}));
    // The surroundings span rows and columns -1 to 1; clipping leaves row 0 with columns 0 and 1.
    EXPECT_EQ(walk(around({0, 0}).within({0, 0, 0, 9})), (std::vector<position>{{0, 0}, {0, 1}}));
    // No column overlaps here, and no row in the next check; either alone must make the walk
    // empty.
    EXPECT_TRUE(walk(around({0, 0}).within({0, 5, 9, 9})).empty());
    EXPECT_TRUE(walk(around({0, 0}).within({5, 0, 9, 9})).empty());
}

TEST(Geometry, DistanceIsTheLongLegAndHalfTheShort)
{
    EXPECT_EQ(range_between({0, 0}, {1, 1}), 1);
    // The legs are 7 and 3, and half of 3 rounds down: 7 + 1 = 8.
    EXPECT_EQ(range_between({5, 9}, {2, 2}), 8);
}

TEST(Counter, StopsAtItsLimits)
{
    std::int16_t turns = 32000;
    add_capped(turns, 1000);
    EXPECT_EQ(turns, 32767);

    // Plain unsigned arithmetic would wrap 2 - 3 round to 255.
    std::uint8_t stun = 2;
    add_capped(stun, -3);
    EXPECT_EQ(stun, 0);
}

TEST(Text, ATypedNumberIsItsLeadingDigitsAndNeverWraps)
{
    // 4294967297 is 2^32 + 1 and would wrap to 1. The lower limit is -INT32_MAX, one above the
    // type's minimum.
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {{"", 0},
                 {"x1", 0},
                 {"  12ab", 12},
                 {"-7", -7},
                 {"+ 7", 0},
                 {"4294967297", INT32_MAX},
                 {"-99999999999999999999999", -INT32_MAX}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(leading_number(text), value) << text;
}

} // namespace
} // namespace zovar
