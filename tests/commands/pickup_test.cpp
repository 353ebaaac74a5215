/*
 * Lays an object under the player and steps on it, then checks what is taken, what is asked and
 * what is said. lay() and step() both use the player's own square, so an object refused in one
 * step is still there for the next.
 */
#include "character/burden.h"
#include "commands/pickup.h"
#include "support/fixture.h"

#include <limits>

namespace zovar {
namespace {

class PickingUp : public Game {
protected:
    static object_rec& lay(object_id kind) { return given_object(kind, player_position()); }
    static bool is_gone() { return object_at(player_position()).empty(); }

    bool step(pickup mode, std::string_view keys = {})
    {
        return run([mode] { step_on_object(player_position(), mode); }, keys);
    }
};

TEST_F(PickingUp, GoldIsAlwaysTakenAndStopsAtTheLimit)
{
    lay(SILVER).cost = 42;
    step(pickup::off);
    EXPECT_EQ(top_line(), "You have found 42 gold pieces worth of silver.");
    EXPECT_EQ(screen_line(20).substr(5, 7), "     42");
    EXPECT_TRUE(is_gone());

    // The purse already holds 42, so adding this must stop at the limit and not overflow.
    lay(SILVER).cost = std::numeric_limits<std::int32_t>::max();
    step(pickup::on);
    EXPECT_EQ(player.misc.gold, std::numeric_limits<std::int32_t>::max());
}

TEST_F(PickingUp, AnItemIsTakenOnlyIfWanted)
{
    carry(FINE_ALE, 2);
    lay(FINE_ALE);
    EXPECT_TRUE(step(pickup::off));
    EXPECT_EQ(said(), "");
    step(pickup::on, "n");
    EXPECT_THAT(said(), HasSubstr("Pick up 3 Pints of Fine Ale? [y/n]"));
    EXPECT_FALSE(is_gone());

    step(pickup::on, "y");
    // The 2 pints carried and the 3 laid down make one stack.
    EXPECT_EQ(top_line(), "You have 5 Pints of Fine Ale. (a)");
    EXPECT_TRUE(is_gone());
}

TEST_F(PickingUp, OnlyAWeightThatWouldSlowThePlayerIsAskedAbout)
{
    // With the ordinary question off, the weight question is the only one left. The pick weighs
    // exactly the capacity and is taken silently; the pint goes over it.
    opt_prompt_pickup = false;
    lay(PICK).weight = carrying_capacity();
    EXPECT_TRUE(step(pickup::on));
    lay(FINE_WINE);
    step(pickup::on, "n");
    EXPECT_THAT(said(), HasSubstr("Exceed your weight limit to pick up a Pint of Fine Wine?"));
    EXPECT_FALSE(is_gone());
    step(pickup::on, "y");
    EXPECT_TRUE(is_gone());
}

TEST_F(PickingUp, AFullPackTakesOnlyWhatJoinsAStack)
{
    // Different p1 values keep the arrows from stacking, so each fills a slot. The right side is
    // evaluated first, so the stacks get 1, 2, 3 and so on.
    while (pack_count < PACK_SLOTS)
        carry(ARROW).p1 = pack_count + 1;
    lay(ARROW).p1 = 99;
    step(pickup::off);
    EXPECT_EQ(top_line(), "You can't carry an Arrow (1d4).");

    // Now it matches the second stack, which is why the answer names slot b.
    object_at(player_position()).p1 = carried_items[1].p1;
    step(pickup::on, "y");
    EXPECT_EQ(top_line(), "You have 2 Arrows (1d4). (b)");
}

TEST_F(PickingUp, NoLoadGrowsBeyondWhatCanBeCounted)
{
    // Four full stacks make 1,020 torches. Another 255 are refused even though the questions are
    // answered with yes.
    for (int stack = 0; stack < 4; ++stack)
        carry(STORE_WOODEN_TORCH, MAX_STACK);
    lay(STORE_WOODEN_TORCH).number = MAX_STACK;
    step(pickup::on, "yy");
    EXPECT_THAT(top_line(), HasSubstr("You can't carry 255 Wooden Torches"));
}

TEST_F(PickingUp, StairsStayWhereTheyAre)
{
    lay(DOWN_STAIRCASE);
    // Picking up is on and no key is supplied, so a question here would go unanswered.
    EXPECT_TRUE(step(pickup::on));
    EXPECT_FALSE(is_gone());
}

} // namespace
} // namespace zovar
