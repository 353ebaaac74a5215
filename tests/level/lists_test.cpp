/*
 * Checks that the creature and object lists stay in step with the map, whose squares refer to list
 * entries by slot number. Removing an entry moves the last one into the gap, so the square of the
 * moved entry must be renumbered. While creatures take their turns some slots may not be freed,
 * and a dead creature then leaves the map but stays in the list. The tests also cover full lists,
 * the choice of kinds by depth, dug-out walls and the player's mark after a teleport.
 */
#include "catalogue/creatures.h"
#include "level/creature_list.h"
#include "level/doors.h"
#include "level/floor_objects.h"
#include "level/spawning.h"
#include "level/squares.h"
#include "level/teleport.h"
#include "support/fixture.h"

namespace zovar {
namespace {

using CreatureList = Game;
using FloorObjects = Game;
using Teleporting = Game;

// Stops when the list is full and passes over squares in use, the player's among them.
void fill_creature_list()
{
    for (const position at : rectangle{1, 1, 9, 21}) {
        if (monsters_end < CREATURE_SLOTS && cell_at(at).is_vacant())
            given_creature("Kobold", at);
    }
}

TEST_F(CreatureList, ACreatureWhoseTurnIsToComeKeepsItsSlotButNotItsSquare)
{
    given_creature("Kobold", {1, 1});
    given_creature("Kobold", {1, 2});
    given_creature("Jackal", {1, 3});

    // The second argument holds back the freeing of slots: slot 2 lies below 3, so the kobold
    // leaves its square but the list still ends at 5.
    remove_creature(2, 3);
    EXPECT_EQ(monsters_end, 5);
    EXPECT_TRUE(cell_at({1, 1}).is_vacant());

    // Another takes the square, and neither marking nor freeing the dead one disturbs it.
    move_creature(3, {1, 1});
    // The dead kobold in slot 2 still has {1, 1} as its position, which now belongs to slot 3.
    // Clearing that square again without checking its number would wipe out the living creature.
    remove_creature(2, 3);
    squeeze_creature_slot(2);
    EXPECT_EQ(cell_at({1, 1}).creature, 3);
    // The jackal was last, in slot 4, and filled the gap, so its square has to say 2.
    EXPECT_EQ(cell_at({1, 3}).creature, 2);
    EXPECT_EQ(race_of(monster_list[2]).name, "Jackal");
}

TEST_F(CreatureList, AFullListMakesRoomUnlessNoSlotMayBeFreed)
{
    fill_creature_list();
    run([] { EXPECT_TRUE(spawn_creature({9, 21}, 0, wakefulness::awake)); });
    EXPECT_EQ(top_line(), "Compacting monsters...");

    start_afresh();
    fill_creature_list();
    // Marks the last slot as acting until the end of the test. No slot lies above it, so nothing
    // may be freed and the spawn has to fail. The guard needs a name, since a temporary would end
    // at once.
    const creature_acting last(CREATURE_SLOTS - 1);
    run([] { EXPECT_FALSE(spawn_creature({9, 21}, 0, wakefulness::awake)); });
    EXPECT_EQ(monsters_end, CREATURE_SLOTS);
}

TEST_F(CreatureList, KindsSuitTheirDepth)
{
    // The kinds are random, so many draws are taken to make a rare kind outside the bounds likely
    // to show up.
    for (int draw = 0; draw < 2000; ++draw) {
        EXPECT_EQ(monster_races[creature_kind_for_depth(0)].level, 0);
        EXPECT_GE(monster_races[creature_kind_for_depth(1)].level, 1);
        // Kinds from EVIL_SNURG on are the final creatures, and ordinary choice must not reach
        // them at any depth.
        EXPECT_LT(creature_kind_for_depth(99), EVIL_SNURG);
    }
    const auto undead = call_up_undead(player_position());
    EXPECT_TRUE(race_of(creature_at(undead.value())).is(RD_UNDEAD));
}

TEST_F(CreatureList, AFinalCreatureWaitsFarAwayUntilTheGameIsWon)
{
    spawn_final_creature();
    const monster_rec& creature = monster_list[FIRST_CREATURE_SLOT];
    EXPECT_GE(creature.race, EVIL_SNURG);
    EXPECT_GT(range_between(creature.where(), player_position()), MAX_SIGHT);
    EXPECT_EQ(cell_at(creature.where()).creature, FIRST_CREATURE_SLOT);

    // With the game won, a further call adds nothing and the list keeps its single entry.
    has_won = true;
    spawn_final_creature();
    EXPECT_EQ(monsters_end, FIRST_CREATURE_SLOT + 1);
}

TEST_F(FloorObjects, DeletingOneRenumbersTheLastAndAnEmptySquareFreesNothing)
{
    given_object(STILETTO, {1, 1});
    given_object(CLOAK, {1, 2});
    clear_cell_object({1, 1});
    // The square is already empty. A second deletion that went ahead would remove the cloak, which
    // has just moved into the freed slot.
    clear_cell_object({1, 1});
    EXPECT_EQ(level_objects_end, FIRST_OBJECT_SLOT + 1);
    EXPECT_EQ(object_at({1, 2}).kind, CLOAK);
}

TEST_F(FloorObjects, AFullListIsThinnedOutButNeverOfItsStairs)
{
    for (const position at : rectangle{1, 1, 9, 21}) {
        if (level_objects_end < OBJECT_SLOTS)
            given_object(at == position{5, 12} ? CLOAK : DOWN_STAIRCASE, at);
    }
    run([] { place_object({9, 21}, ROBE); });
    EXPECT_EQ(top_line(), "Compacting objects...");
    EXPECT_FALSE(cell_at({5, 12}).holds_object());
    EXPECT_EQ(object_at({9, 21}).kind, ROBE);
    EXPECT_EQ(level_objects_end, OBJECT_SLOTS);
}

TEST_F(FloorObjects, ARoomsWallLeavesItsFloorAndRockLeavesCorridor)
{
    given_map("XXXXX",
              "X@##X",
              "XXXXX");
    cell_at({1, 2}).set(CELL_ROOM);
    remove_wall({1, 2});
    remove_wall({1, 3});
    // Whole cells are compared, so leftover creature or object numbers would fail the test as well
    // as a wrong terrain.
    EXPECT_EQ(cell_at({1, 2}), (cave_cell{.terrain = TER_ROOM_LIT, .cell_bits = CELL_ROOM | CELL_LIT}));
    EXPECT_EQ(cell_at({1, 3}), (cave_cell{.terrain = TER_CORRIDOR}));
}

TEST_F(Teleporting, LandingWhereOneStoodKeepsOnesMark)
{
    given_map("XXX",
              "X@X",
              "XXX");
    // There is a single floor square, so the player must land where they stood. Clearing the old
    // mark after setting the new one would leave the map without a player.
    relocate_player(1);
    EXPECT_TRUE(cell_at({1, 1}).holds_player());
    pull_player_near({1, 1});
    EXPECT_TRUE(cell_at({1, 1}).holds_player());
}

TEST_F(Teleporting, BeingPulledFreesNoSlotUnderTheCreaturesTurn)
{
    given_creature("Kobold", {1, 1});
    const monster_rec& caster = given_creature("Kobold", {2, 19});
    // The dead kobold keeps slot 2, as slot 3 is the one acting. Had the pull freed it, the caster
    // would have moved down a slot in the middle of its own turn.
    remove_creature(2, 3);
    pull_player_near(caster.where());
    EXPECT_EQ(monsters_end, 4);
    EXPECT_EQ(caster.player_range, 1);
}

} // namespace
} // namespace zovar
