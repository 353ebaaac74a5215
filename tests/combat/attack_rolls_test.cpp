/*
 * Tests the dice behind an attack: whether it hits, whether it is critical, and how a weapon's
 * slays and brands multiply its damage. A to-hit roll first draws from 1 to 20 for the automatic
 * results and only then compares skill with armour. Conditions passed to given_luck list the draws
 * in that order and with the same ranges, so a change to either in the tested code also changes
 * these tests.
 */
#include "catalogue/objects.h"
#include "combat/attack_rolls.h"
#include "support/creature_kinds.h"
#include "support/fixture.h"

namespace zovar {
namespace {

using AttackRolls = Game;

TEST_F(AttackRolls, OneAlwaysMissesAndTwentyAlwaysHits)
{
    given_luck([] { return rand_1_to(20) == 1; });
    EXPECT_FALSE(roll_to_hit(10'000, 0, 0, 0, GAIN_MELEE));
    given_luck([] { return rand_1_to(20) == 20; });
    EXPECT_TRUE(roll_to_hit(-50, 0, 0, 10'000, GAIN_MELEE));
}

TEST_F(AttackRolls, TheRollOfSkillMustExceedTheArmour)
{
    // Skill is the base 20, three for each of the 4 plusses, and the class gain for each of the 2
    // levels. It must be exact, as it is the range of the second draw.
    const int prowess = 20 + 3 * 4 + 2 * skill_gain(GAIN_MELEE);
    for (const int roll : {15, 16}) {
        given_luck([&] { return rand_1_to(20) == 10 && rand_1_to(prowess) == roll; });
        EXPECT_EQ(roll_to_hit(20, 2, 4, 15, GAIN_MELEE), roll > 15);
    }
    given_luck([] { return rand_1_to(20) == 10; });
    // Without any skill the second roll is not made at all, so even armour of -5 is missed after a
    // single draw.
    EXPECT_EQ(draws_made_by([] { EXPECT_FALSE(roll_to_hit(0, 0, 0, -5, GAIN_MELEE)); }), 1);
}

TEST_F(AttackRolls, AnUnseenCreatureIsFoughtAtHalfTheSkillAndAThirdOfThePlus)
{
    monster_rec& veteran = given_creature("Battle-Scarred Veteran", {5, 12});
    veteran.visible = false;
    const int gain = skill_gain(GAIN_MELEE);
    // Half of 200 is kept, a plus counts once instead of three times, and the level gain is
    // halved, rounding up.
    const int prowess = 200 / 2 + 6 + gain - gain / 2;
    // Going round twice shows that one attack on the unseen creature does not alter the odds of
    // the next.
    for (const int roll : {30, 31, 30, 31}) {
        given_luck([&] { return rand_1_to(20) == 10 && rand_1_to(prowess) == roll; });
        EXPECT_EQ(roll_to_hit_creature(veteran, 200, 6, GAIN_MELEE), roll > 30);
    }
}

TEST_F(AttackRolls, CriticalHitsGrowWithWeightAndLuck)
{
    constexpr int WEIGHT = 300;
    // The total is the weight plus a draw of up to 650. Damage of 10 becomes 2 * 10 + 5 below 400,
    // 3 * 10 + 10 from 400, 4 * 10 + 15 from 700 and 5 * 10 + 20 from 900.
    const struct {
        int total;
        int damage;
        std::string_view words;
    } cases[] = {{399, 25, "good"},
                 {400, 40, "excellent"},
                 {700, 55, "superb"},
                 {899, 55, "superb"},
                 {900, 70, "*GREAT*"}};

    for (const auto& hit : cases) {
        given_luck([&] { return rand_1_to(5000) <= WEIGHT && WEIGHT + rand_1_to(650) == hit.total; });
        run([&] { EXPECT_EQ(roll_critical(WEIGHT, 0, 10, GAIN_MELEE), hit.damage); });
        EXPECT_THAT(said(), HasSubstr(hit.words));
    }
    given_luck([] { return rand_1_to(5000) > 1000; });
    EXPECT_EQ(roll_critical(WEIGHT, 0, 10, GAIN_MELEE), 10);
}

TEST_F(AttackRolls, OnlyTheBestSlayCountsAndItIsRemembered)
{
    const int dragon =
        creature_named(kind_that([](auto& race) { return race.is(RD_DRAGON) && race.is(RD_EVIL); }));
    const int urchin = creature_named("Filthy Street Urchin");
    object_rec sword = copy_object_kind(LONGSWORD);
    object_rec bow = copy_object_kind(LONG_BOW);
    sword.flags = bow.flags = IF_SLAY_DRAGON | IF_SLAY_EVIL;

    // The bow has the same flags, but slays on a launcher do not multiply.
    EXPECT_EQ(slay_damage(bow, 7, dragon), 7);
    // Four times 7 for the dragon beats twice 7 for evil, and the two are not combined. Only the
    // slay that was used is remembered.
    EXPECT_EQ(slay_damage(sword, 7, dragon), 28);
    EXPECT_EQ(creature_memory[dragon].defence_seen, RD_DRAGON);
    EXPECT_EQ(slay_damage(sword, 7, urchin), 14);

    sword.flags = IF_BRAND_FROST;
    // Frost multiplies by one and a half, and 10.5 is rounded down.
    EXPECT_EQ(slay_damage(sword, 7, urchin), 10);
    EXPECT_EQ(slay_damage(sword, 7, BALROG), 7);
}

} // namespace
} // namespace zovar
