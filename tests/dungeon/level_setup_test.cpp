/*
 * Builds whole dungeon levels and towns from fixed seeds and checks their soundness, stairs,
 * light, creatures and stores. Each test calls build, which sets the depth and seed and runs
 * prepare_level, and then counts objects or squares or hashes the walls of the global level. The
 * town's layout hangs on town_layout_seed and not on the seed given to build.
 */
#include "catalogue/creatures.h"
#include "dungeon/level_setup.h"
#include "level/creature_list.h"
#include "level/squares.h"
#include "stores/stock.h"
#include "support/fixture.h"
#include "support/invariants.h"

#include <algorithm>

namespace zovar {
namespace {

class LevelBuilding : public Game {
protected:
    LevelBuilding() { hire_store_owners(); }

    void build(int depth, int seed)
    {
        // The seed is set right before the level is prepared, so that nothing else draws in
        // between. prepare_level chooses the player's square but leaves it unmarked; the mark is
        // added here, before any invariant is checked.
        dungeon_level = static_cast<std::int16_t>(depth);
        set_rng_seed(seed);
        run(prepare_level);
        ASSERT_TRUE(cell_at(player_position()).is_vacant());
        cell_at(player_position()).creature = PLAYER_MARK;
    }

    static int count_of(object_category category)
    {
        return static_cast<int>(std::ranges::count(level_objects, category, &object_rec::tval));
    }

    template <typename Test>
    static int squares_that(Test passes)
    {
        int count = 0;
        for (const position at : level_area())
            count += passes(cell_at(at)) ? 1 : 0;
        return count;
    }

    /// Of the walls alone, which no tuning of creatures or objects can shift on the first level or in the
    /// town.
    static std::uint32_t fingerprint()
    {
        // Multiplying by 31 makes the order count, so walls that trade places change the result.
        // The unsigned arithmetic wraps around by definition, which keeps the value the same on
        // each platform.
        std::uint32_t hash = 0;
        for (const position at : level_area())
            hash = hash * 31 + (cell_at(at).is_wall() ? cell_at(at).terrain : 0);
        return hash;
    }
};

TEST_F(LevelBuilding, EveryLevelIsSoundAndHasItsStairs)
{
    for (const int depth : {1, 5, 12, 26, 50, 99, 200, 400}) {
        for (int seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(testing::Message() << "depth " << depth << ", seed " << seed);
            // No two cases share a seed, as the depths stay below 7919: they run from 7920 to
            // 237,970.
            build(depth, seed * 7919 + depth);
            ASSERT_EQ(broken_invariant(), std::nullopt);
            EXPECT_GE(count_of(TV_DOWN_STAIRS), 3);
            EXPECT_GE(count_of(TV_UP_STAIRS), 1);
            EXPECT_GE(monsters_end - FIRST_CREATURE_SLOT, 17);
            EXPECT_FALSE(cell_at(player_position()).holds_object());
        }
    }
}

TEST_F(LevelBuilding, ASeedGivesTheSameLevelUnderEveryCompiler)
{
    build(1, 2024);
    // Any change to the order or number of draws that shape the walls alters these values.
    EXPECT_EQ(fingerprint(), 805'191'786U);
    town_layout_seed = 2024;
    build(0, 1);
    EXPECT_EQ(fingerprint(), 2'152'631'295U);
}

TEST_F(LevelBuilding, RoomsAreLitAtTheTopAndDarkFarBelow)
{
    build(1, 1);
    EXPECT_EQ(squares_that([](cave_cell cell) { return cell.terrain == TER_ROOM_DARK; }), 0);
    build(26, 1);
    EXPECT_EQ(squares_that([](cave_cell cell) { return cell.terrain == TER_ROOM_LIT; }), 0);
}

TEST_F(LevelBuilding, AFinalCreatureWaitsInTheDepthsUntilTheGameIsWon)
{
    const auto final_creatures = [] {
        return std::ranges::count_if(monster_list,
                                     [](auto& creature) { return creature.race >= EVIL_SNURG; });
    };
    build(49, 1);
    EXPECT_EQ(final_creatures(), 0);
    build(50, 1);
    EXPECT_EQ(final_creatures(), 1);
    // Depth and seed are the same as before, so winning alone accounts for the difference.
    has_won = true;
    build(50, 1);
    EXPECT_EQ(final_creatures(), 0);
}

TEST_F(LevelBuilding, EveryTownHasSixStoresAndAWayDown)
{
    // The global itself is the loop variable: each pass lays out another town, while build's own
    // seed stays 1.
    for (town_layout_seed = 1; town_layout_seed <= 50; ++town_layout_seed) {
        build(0, 1);
        ASSERT_EQ(broken_invariant(), std::nullopt);
        EXPECT_EQ(count_of(TV_DOWN_STAIRS), 1);
        for (int entrance = GENERAL_STORE_ENTRANCE; entrance <= MAGIC_SHOP_ENTRANCE; ++entrance)
            EXPECT_EQ(std::ranges::count(level_objects, entrance, &object_rec::kind), 1);
    }
}

TEST_F(LevelBuilding, TheTownIsTheSameByDayAndNightButForItsLightAndItsPeople)
{
    const auto is_dark = [](cave_cell cell) { return !cell.is_lit(); };
    game_turn = 4999;
    build(0, 1);
    const std::uint32_t streets = fingerprint();
    const auto fixtures = level_objects;
    const position arrival = player_position();
    EXPECT_EQ(squares_that(is_dark), 0);
    EXPECT_EQ(monsters_end - FIRST_CREATURE_SLOT, 4);

    // Night falls between turns 4999 and 5000. The dungeon level in between overwrites the map, so
    // the second town has to be laid out anew from its seed, and the last check can find leftovers
    // outside it.
    build(3, 2);
    game_turn = 5000;
    build(0, 3);
    EXPECT_EQ(fingerprint(), streets);
    EXPECT_EQ(level_objects, fixtures);
    EXPECT_NE(player_position(), arrival);
    EXPECT_EQ(squares_that(is_dark),
              squares_that([](cave_cell cell) { return cell.terrain == TER_ROOM_DARK; }));
    EXPECT_EQ(monsters_end - FIRST_CREATURE_SLOT, 8);
    EXPECT_EQ(cell_at({40, 100}), cave_cell{}) << "nothing is left of the dungeon";
}

} // namespace
} // namespace zovar
