/*
 * Tests magic that changes the ground: melting and raising walls, earthquakes, destruction, and
 * spells on traps and doors. Most maps are drawn as text with one obstacle beside the next, so a
 * test can tell which square a spell stopped at. The checks cover terrain, objects and creatures
 * together, because changing a square must also deal with what stands or lies on it. Where a spell
 * reaches a set distance, something is placed on the last square affected and on the first one
 * spared.
 */
#include "base/geometry.h"
#include "magic/rock.h"
#include "magic/traps_and_doors.h"
#include "support/creature_kinds.h"
#include "support/fixture.h"

namespace zovar {
namespace {

using RockMagic = Game;
using DoorMagic = Game;

TEST_F(RockMagic, StoneToMudMeltsOneObstacleAtATimeAndPassesPermanentRock)
{
    given_map("########",
              "#@+X%#.#",
              "########");
    // The door takes the whole effect, so the magma two squares behind it is untouched.
    run([] { EXPECT_TRUE(stone_to_mud_along(direction::right)); });
    EXPECT_THAT(said(), HasSubstr("door turns into mud."));
    EXPECT_EQ(cell_at({1, 4}).terrain, TER_MAGMA);

    // The second cast goes through the permanent rock in column 3 without changing it, melts the
    // magma and leaves the granite behind that.
    run([] { stone_to_mud_along(direction::right); });
    EXPECT_EQ(cell_at({1, 3}).terrain, TER_PERMANENT);
    EXPECT_TRUE(cell_at({1, 4}).is_floor());
    EXPECT_EQ(cell_at({1, 5}).terrain, TER_GRANITE);
}

TEST_F(RockMagic, ACreatureOfStoneShieldsTheWallAndRubbleMayHideAFind)
{
    given_map("#######",
              "#:@..##",
              "#######");
    monster_rec& golem = given_creature(kind_that_is(RD_HURT_ROCK), {1, 4});
    golem.hp = 150;
    // The creature loses 100 points and absorbs the spell, so the wall behind it stands. The
    // result is false although it was hurt.
    run([] { EXPECT_FALSE(stone_to_mud_along(direction::right)); });
    EXPECT_EQ(golem.hp, 50);
    EXPECT_EQ(cell_at({1, 5}).terrain, TER_GRANITE);

    given_luck([] { return one_in(10); });
    run([] { stone_to_mud_along(direction::left); });
    EXPECT_THAT(said(), HasSubstr("You have found something!"));
    EXPECT_LT(object_at({1, 1}).tval, TV_GOLD);
}

TEST_F(RockMagic, AWallRisesOverTheFirstCreatureAndEachKindTakesItInItsWay)
{
    // Starts over for each kind and returns the hit points left, or 0 if the creature is gone. The
    // wall must form under the creature and go no further, and it destroys the cloak lying in its
    // path.
    const auto bury = [this](std::string_view kind) {
        start_afresh();
        given_object(CLOAK, {5, 12});
        given_creature(kind, {5, 13}).hp = 500;
        run([] { EXPECT_TRUE(raise_wall_along(direction::right)); });
        EXPECT_FALSE(cell_at({5, 12}).holds_object());
        EXPECT_EQ(cell_at({5, 13}).terrain, TER_MAGMA);
        EXPECT_TRUE(cell_at({5, 14}).is_floor());
        return cell_at({5, 13}).holds_creature() ? creature_at({5, 13}).hp : 0;
    };
    // The rock does 4 to 32 points of damage, leaving 468 to 496 out of 500.
    EXPECT_THAT(bury(plain_kind()), testing::AllOf(testing::Ge(468), testing::Le(496)));
    // A Xorn gains from the rock, while a creature that cannot move is killed outright.
    EXPECT_GT(bury("Xorn"), 500);
    EXPECT_EQ(bury(kind_that([](const monster_race& race) { return race.behaves(RM_STAYS); })), 0);
    EXPECT_THAT(said(), HasSubstr("is embedded in the rock."));
}

TEST_F(RockMagic, AnEarthquakeReachesEightSquaresAndNeverThePlayer)
{
    // Leaves the eight squares around the player well inside the room on all sides.
    given_room(30, 30, {15, 15});
    const rectangle reach = around(player_position(), 8);
    // A copy of the whole grid, as the quakes change the original.
    const level_grid before = dungeon_grid;
    for (int quake = 0; quake < 5; ++quake)
        run(shake_level);

    int walls = 0;
    for (const position at : rectangle{1, 1, 30, 30}) {
        walls += cell_at(at).is_wall() ? 1 : 0;
        if (at == player_position() || !reach.contains(at)) {
            // Cells are compared in full, so a change of light or contents outside the reach
            // counts as a failure too.
            EXPECT_EQ(cell_at(at), before[at.row][at.col]);
        }
    }
    // Without this, quakes that did nothing at all would pass.
    EXPECT_GT(walls, 0);
}

TEST_F(RockMagic, DestructionClearsFifteenSquaresButInTheTownOnlyBlinds)
{
    given_room(5, 30, {3, 2});
    // The player is in column 2, so this creature is 15 squares away and the next is 16.
    given_creature(plain_kind(), {3, 17});
    given_creature(plain_kind(), {3, 18});
    given_object(CLOAK, player_position());

    dungeon_level = 0;
    // The town is spared, and the blinding accounts for the one draw.
    EXPECT_EQ(draws_made_by(wreck_area), 1);
    EXPECT_TRUE(is_blind());

    dungeon_level = 1;
    run(wreck_area);
    EXPECT_FALSE(cell_at({3, 17}).holds_creature());
    EXPECT_TRUE(cell_at({3, 18}).holds_creature());
    EXPECT_EQ(cell_at(player_position()).terrain, TER_CORRIDOR);
    // The player's own square is cleared as well: the cloak underfoot goes and the floor becomes
    // corridor.
    EXPECT_FALSE(cell_at(player_position()).holds_object());
    EXPECT_EQ(player.misc.exp, 0);
}

TEST_F(DoorMagic, DefusingWorksFromUnderfootToTheFirstDoor)
{
    given_map("########",
              "#@..+..#",
              "########");
    given_object(ARROW_TRAP, {1, 1});
    // The contents flag shares a field with the lock and the gas, so disarming must clear those
    // two bits and keep the gold.
    given_object(SMALL_IRON_CHEST, {1, 2}).flags = RM_DROPS_GOLD | CHEST_LOCKED | CHEST_GAS;
    object_at({1, 4}).p1 = 15;
    given_object(ARROW_TRAP, {1, 5});

    // The line starts on the player's square, takes in the chest and unlocks the door by setting
    // its p1 to 0. It ends there, so the trap behind the door survives.
    run([] { EXPECT_TRUE(defuse_along(direction::right)); });
    EXPECT_EQ(said(), "Click!");
    EXPECT_FALSE(cell_at({1, 1}).holds_object());
    EXPECT_EQ(object_at({1, 2}).flags, RM_DROPS_GOLD);
    EXPECT_EQ(object_at({1, 2}).suffix, SFX_UNLOCKED);
    EXPECT_EQ(object_at({1, 4}).p1, 0);
    EXPECT_TRUE(object_at({1, 5}).is_trap());
}

TEST_F(DoorMagic, SmashingGoesThroughDoorsForNineteenSquaresAndSparesStairs)
{
    given_map("#######################",
              "#@+S'>..............++#",
              "#######################");
    run([] { EXPECT_TRUE(smash_traps_doors_along(direction::right)); });
    // From column 1, column 20 is nineteen squares away and is the last one reached. The door in
    // column 21 stays.
    for (const int col : {2, 3, 4, 20})
        EXPECT_FALSE(cell_at({1, col}).holds_object()) << col;
    EXPECT_EQ(object_at({1, 5}).tval, TV_DOWN_STAIRS);
    EXPECT_EQ(object_at({1, 21}).tval, TV_CLOSED_DOOR);
}

TEST_F(DoorMagic, EachRingReplacesTheLastAndCanBeClearedAway)
{
    given_map("#####",
              "#.@:#",
              "#####");
    ring_with_traps();
    // One side was floor and the other rubble; both must end as floor with a trap on it.
    for (const int col : {1, 3}) {
        EXPECT_TRUE(object_at({1, col}).is_trap() && cell_at({1, col}).is_floor());
        EXPECT_EQ(object_at({1, col}).p1, 0);
    }
    EXPECT_TRUE(ring_with_doors());
    EXPECT_EQ(cell_at({1, 1}).terrain, TER_BLOCKED);
    // Still two objects, so the traps were deleted before the doors took their place.
    EXPECT_EQ(level_objects_end, FIRST_OBJECT_SLOT + 2);
    EXPECT_TRUE(clear_adjacent_traps_doors());
    EXPECT_EQ(level_objects_end, FIRST_OBJECT_SLOT);
}

} // namespace
} // namespace zovar
