/*
 * Checks doors, chests, searching and digging, mostly through typed commands. play() runs the keys
 * and returns how many turns they took, so 0 means that nothing was spent. A number after #
 * repeats the command until it succeeds, is refused or has run out. The Doors fixture starts
 * beside a closed door whose p1 holds its state: negative when stuck, positive when locked.
 */
#include "commands/searching.h"
#include "support/fixture.h"

namespace zovar {
namespace {

class Doors : public Game {
protected:
    static constexpr position DOOR{1, 2};

    Doors()
    {
        // The door is closed, but neither locked nor stuck.
        given_map("#####",
                  "#@+.#",
                  "#####");
    }
};

using Chests = Game;
using Digging = Game;
using Searching = Game;

TEST_F(Doors, OpenAndCloseUnlessStuckOrBroken)
{
    EXPECT_EQ(play("o6c6"), 2);
    EXPECT_EQ(object_at(DOOR).tval, TV_CLOSED_DOOR);
    // 4 points at a wall and the door is shut already, so neither command costs a turn.
    EXPECT_EQ(play("o4c6"), 0);

    object_at(DOOR).p1 = -5;
    EXPECT_EQ(play("o6"), 1);
    EXPECT_EQ(top_line(), "It appears to be stuck.");

    object_at(DOOR).p1 = 0;
    play("o6");
    // Set after opening, because on an open door this value means broken, while on a closed one it
    // would be a lock.
    object_at(DOOR).p1 = 1;
    EXPECT_EQ(play("c6"), 1);
    EXPECT_EQ(top_line(), "The door appears to be broken.");
}

TEST_F(Doors, ACountKeepsPickingTheLockUntilItGives)
{
    object_at(DOOR).p1 = 15;
    EXPECT_EQ(play("#4o6"), 4);
    EXPECT_EQ(top_line(), "You failed to pick the lock.");

    player.misc.disarm_skill = 200;
    EXPECT_EQ(play("#4o6"), 1);
    EXPECT_EQ(cell_at(DOOR).terrain, TER_CORRIDOR);
    EXPECT_EQ(player.misc.exp, 1);
}

TEST_F(Doors, EachSpikeJamsALittleLess)
{
    carry(IRON_SPIKE, 2);
    play("j6");
    EXPECT_EQ(top_line(), "You jam the door with a spike.");
    EXPECT_EQ(object_at(DOOR).p1, -20);

    EXPECT_EQ(play("#9j6"), 1);
    EXPECT_EQ(top_line(), "But you have no spikes.");
    // The first spike counts 20, the second only 7. It was the last, so the count of 9 ends after
    // one turn.
    EXPECT_EQ(object_at(DOOR).p1, -27);
    EXPECT_EQ(pack_weight, 0);
}

TEST_F(Chests, OpeningSetsOffTheTrapsAndThenSpillsTheContentsOnce)
{
    given_object(SMALL_WOODEN_CHEST, {5, 12}).flags |= CHEST_NEEDLE_POISON;
    play("o6");
    EXPECT_THAT(said(), HasSubstr("A small needle has pricked you!"));
    EXPECT_GT(level_objects_end, 2);
    EXPECT_EQ(object_at({5, 12}).flags, 0U);
    EXPECT_EQ(object_at({5, 12}).suffix, SFX_EMPTY);
}

TEST_F(Chests, AnExplosionLeavesNothingAndHarmsNoOtherObject)
{
    given_character(WARRIOR, 10);
    given_object(SMALL_WOODEN_CHEST, {5, 12}).flags |= CHEST_EXPLODE;
    // Kept as a copy, since removing the chest can move the other object to another slot.
    const object_rec other = given_object(LARGE_IRON_CHEST, {1, 1});
    play("o6");
    EXPECT_EQ(level_objects_end, 2);
    EXPECT_EQ(object_at({1, 1}), other);
}

TEST_F(Chests, ATrapMustBeFoundBeforeItCanBeDisarmed)
{
    given_object(SMALL_WOODEN_CHEST, {5, 12}).flags |= CHEST_LOCKED | CHEST_GAS;
    player.misc.disarm_skill = player.misc.search_skill = 200;
    EXPECT_EQ(play("D6"), 0);
    EXPECT_EQ(top_line(), "I don't see a trap.");

    // Searching makes the trap known. Disarming then leaves only the lock, so another D has
    // nothing to do.
    play("sD6");
    EXPECT_THAT(said(), HasSubstr("You have disarmed the chest."));
    EXPECT_EQ(object_at({5, 12}).suffix, SFX_LOCKED);
    EXPECT_EQ(play("D6"), 0);
}

TEST_F(Searching, FindsTrapsAndDoorsWithNineDrawsAndNeedsLight)
{
    given_map("#S###",
              "#@.,#",
              "#####");
    given_object(ARROW_TRAP, {1, 2});
    player.misc.search_skill = 101;
    // One draw for each square of the three by three block around the player.
    run([] { EXPECT_EQ(draws_made_by(look_for_hidden), 9); });
    EXPECT_EQ(top_line(), "You have found a secret door.   You have found an arrow trap.");
    EXPECT_EQ(object_at({0, 1}).tchar, '+');

    player.status.blind_turns = player.status.confused_turns = 1;
    // Blindness and confusion each divide by 10: 250 to 25 to 2.
    EXPECT_EQ(hampered(250), 2);
}

TEST_F(Digging, NeedsAToolAndSomethingToDig)
{
    given_map("X#X",
              "X@:",
              "X.X");
    play("T8");
    EXPECT_EQ(top_line(), "You dig with your hands, making no progress.");

    wear(SHOVEL, SLOT_WEAPON).p1 = 30;
    // Empty air is refused without a turn, while trying permanent rock costs one.
    EXPECT_EQ(play("T2"), 0);
    EXPECT_EQ(top_line(), "Tunnel through what?  Empty air?!?");
    EXPECT_EQ(play("T4"), 1);
    EXPECT_EQ(top_line(), "This seems to be permanent rock.");
    play("T6");
    EXPECT_EQ(cell_at({1, 2}).terrain, TER_CORRIDOR);
}

TEST_F(Digging, ACountGoesOnUntilTheWallGives)
{
    given_map("XXXX",
              "X@*X",
              "XXXX");
    wear(SHOVEL, SLOT_WEAPON);
    // The count is larger than the work needs, so fewer turns show that digging stops once the
    // wall is gone.
    const int turns = play("#999T6");
    EXPECT_EQ(top_line(), "You have finished the tunnel.");
    EXPECT_LT(turns, 999);
    EXPECT_TRUE(cell_at({1, 2}).is_floor());
}

} // namespace
} // namespace zovar
