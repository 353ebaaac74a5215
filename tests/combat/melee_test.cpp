/*
 * Checks the player's melee attack: the number of blows, what a hit or a kill does, the arrow that
 * is used up and the confusing touch of glowing hands. Most tests place a creature on FOE, fix the
 * coming random rolls with given_luck, call strike() and read the outcome from messages and
 * records.
 */
#include "catalogue/objects.h"
#include "combat/glowing_hands.h"
#include "combat/melee.h"
#include "support/fixture.h"
#include "support/invariants.h"

namespace zovar {
namespace {

class Melee : public Game {
protected:
    static constexpr position FOE{5, 12};

    void strike()
    {
        run([] { strike_creature(FOE); });
    }

    static void given_sure_hit()
    {
        // The condition has to draw with the same range and in the same order as the attack, since
        // it is about the rolls that come next.
        given_luck([] { return rand_1_to(20) == 20; });
    }

    // Counts the messages that name the creature in mid-sentence, so it works only for a visible
    // Battle-Scarred Veteran, and a death adds one to the count.
    [[nodiscard]] int blows_struck() const
    {
        const std::string text = said();
        int blows = 0;
        for (std::size_t at = text.find(" the Battle"); at != std::string::npos;
             at = text.find(" the Battle", at + 1))
            ++blows;
        return blows;
    }
};

TEST_F(Melee, StrengthDexterityAndWeightDecideTheNumberOfBlows)
{
    // Weights 36 and 37 at strength 18 lie on either side of a limit: two blows against one.
    const struct {
        object_id weapon;
        int weight, strength, dexterity, blows;
    } cases[] = {
        {NOTHING, 0, 3, 3, 2},      {LONGSWORD, 300, 17, 118, 1}, {LONGSWORD, 12, 68, 9, 2},
        {LONGSWORD, 36, 18, 10, 2}, {LONGSWORD, 37, 18, 10, 1},   {LONGSWORD, 40, 12, 118, 3},
        {LONGSWORD, 0, 12, 108, 4}, {ARROW, 2, 118, 118, 1},
    };
    for (const auto& row : cases) {
        start_afresh();
        given_score(STR, row.strength);
        given_score(DEX, row.dexterity);
        if (row.weapon != NOTHING)
            wear(row.weapon, SLOT_WEAPON).weight = row.weight;
        // Enough hit points that no blow kills and cuts the attack short.
        given_creature("Battle-Scarred Veteran", FOE).hp = 30'000;
        strike();
        EXPECT_EQ(blows_struck(), row.blows) << "weight " << row.weight;
    }
}

TEST_F(Melee, AKillingBlowEndsTheAttack)
{
    // A creature lives at 0 hit points, so a single point of damage now kills it.
    given_creature("Battle-Scarred Veteran", FOE).hp = 0;
    given_sure_hit();
    strike();
    EXPECT_THAT(said(), HasSubstr("You hit the Battle-Scarred Veteran."));
    EXPECT_THAT(said(), HasSubstr("You have slain the Battle-Scarred Veteran."));
    EXPECT_EQ(blows_struck(), 2) << "one hit and one death";
    EXPECT_FALSE(cell_at(FOE).holds_creature());
}

TEST_F(Melee, AFeebleBlowWakesButDoesNotHeal)
{
    monster_rec& veteran = given_creature("Battle-Scarred Veteran", FOE);
    veteran.sleep = 500;
    veteran.visible = false;
    // Pushes the damage below zero, which must not turn into added hit points.
    player.misc.to_dam = -100;
    given_sure_hit();
    strike();
    EXPECT_THAT(said(), HasSubstr("You hit it."));
    EXPECT_EQ(veteran.hp, 56);
    EXPECT_EQ(veteran.sleep, 0);
}

TEST_F(Melee, AWieldedArrowIsSpentByAHitAloneEvenOneThatKills)
{
    wear(ARROW, SLOT_WEAPON);
    given_creature("Battle-Scarred Veteran", FOE).hp = 0;
    // A roll of 1 is a miss, so the arrow stays in the hand.
    given_luck([] { return rand_1_to(20) == 1; });
    strike();
    EXPECT_EQ(carried_items[SLOT_WEAPON].number, 1);

    given_sure_hit();
    strike();
    EXPECT_THAT(said(), HasSubstr("You have slain"));
    EXPECT_TRUE(carried_items[SLOT_WEAPON].empty());
    EXPECT_EQ(broken_invariant(), std::nullopt);
}

TEST_F(Melee, GlowingHandsConfuseOnce)
{
    const monster_rec& veteran = given_creature("Battle-Scarred Veteran", FOE);
    player.status.glowing_hands = true;
    given_sure_hit();
    strike();
    EXPECT_THAT(said(), HasSubstr("Your hands stop glowing."));
    EXPECT_THAT(veteran.confused_turns, testing::AllOf(testing::Ge(3), testing::Le(18)));
    EXPECT_FALSE(player.status.glowing_hands);
}

TEST_F(Melee, AnImmuneCreatureRollsAgainstGlowingHandsOnlyWhenItStrikes)
{
    monster_rec& balrog = given_creature("Balrog", FOE);
    for (const striker who : {striker::the_player, striker::the_creature}) {
        // Set on each pass, so that the second striker too starts with glowing hands.
        player.status.glowing_hands = true;
        const int draws = draws_made_by([&] { run([&] { discharge_glowing_hands(balrog, "It", who); }); });
        EXPECT_THAT(said(), HasSubstr("It is unaffected."));
        EXPECT_EQ(draws, who == striker::the_creature ? 1 : 0);
    }
}

} // namespace
} // namespace zovar
