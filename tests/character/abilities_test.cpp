/*
 * Checks how ability scores change and what they bring. Equipment shifts the effective score by
 * fixed steps, while boosting and draining change the score itself, partly at random. The later
 * tests follow a score into the combat bonuses, the side panel, shop prices and skills. Expected
 * values sit mostly at the points where a rule changes, so a shifted boundary shows up as a failed
 * row.
 */
#include "character/abilities.h"
#include "character/skills.h"
#include "support/fixture.h"

#include <set>

namespace zovar {
namespace {

using Abilities = Game;

TEST_F(Abilities, EquipmentMovesAScoreInStepsThatWidenBeyondEighteen)
{
    // Up to 18 a step is worth 1, beyond it 10, so 17 with two steps goes to 18 and then 28. Going
    // down, 23 stops at 18 instead of falling to 13. The ends hold at 3 and 118.
    const struct {
        int natural, steps, effective;
    } cases[] = {{17, +1, 18}, {17, +2, 28}, {107, +1, 117}, {113, +1, 118}, {118, +3, 118},
                 {23, -1, 18}, {29, -1, 19}, {28, -2, 17},   {3, -2, 3}};
    for (const auto& [natural, steps, effective] : cases) {
        player.stats.equip_mod[CHR] = static_cast<std::int16_t>(steps);
        given_score(CHR, natural);
        EXPECT_EQ(effective_score(CHR), effective) << natural << " by " << steps;
    }
}

TEST_F(Abilities, MagicMovesAScoreFurtherTheLowerItIs)
{
    // `least` and `most` bound the outcomes, and a row whose `least` equals `from` expects no
    // change. The draw count is separate from the spread: 115 always becomes 117 yet costs a draw,
    // while 116 costs none.
    const struct {
        bool (*change)(ability);
        int from, least, most, draws;
    } cases[] = {
        {boost_stat, 17, 18, 18, 0},    {boost_stat, 18, 36, 52, 1},    {boost_stat, 115, 117, 117, 1},
        {boost_stat, 116, 117, 117, 0}, {boost_stat, 118, 118, 118, 0}, {drain_stat, 118, 117, 117, 0},
        {drain_stat, 117, 116, 116, 0}, {drain_stat, 116, 114, 114, 1}, {drain_stat, 68, 42, 54, 1},
        {drain_stat, 19, 18, 18, 1},    {drain_stat, 18, 17, 17, 0},    {drain_stat, 3, 3, 3, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.from);
        std::set<int> outcomes;
        // The random rows have up to 17 outcomes (36 to 52), so many trials are needed for both
        // ends to turn up.
        for (int trial = 0; trial < 300; ++trial) {
            given_score(CHR, row.from);
            ASSERT_EQ(draws_made_by([&] { EXPECT_EQ(row.change(CHR), row.least != row.from); }), row.draws);
            // A drain must leave the maximum at the old score, so that it can be restored; a boost
            // must raise it along with the score.
            ASSERT_EQ(player.stats.maximum[CHR], std::max(row.from, effective_score(CHR)));
            outcomes.insert(effective_score(CHR));
        }
        EXPECT_EQ(*outcomes.begin(), row.least);
        EXPECT_EQ(*outcomes.rbegin(), row.most);
    }
}

TEST_F(Abilities, ADrainedScoreTakesItsBonusAlongUntilItIsRestored)
{
    given_score(STR, 16);
    drain_stat(STR);
    EXPECT_EQ(player.misc.to_dam, 0);
    // The side panel has Strength in its first ability row, so this also checks that the drained
    // score has reached the screen.
    EXPECT_THAT(screen_line(6), testing::StartsWith("STR :     15"));

    EXPECT_TRUE(restore_stat(STR));
    EXPECT_EQ(player.misc.to_dam, 1);
    // The score is back at its maximum, so a second restore has nothing to do and says so.
    EXPECT_FALSE(restore_stat(STR));
}

TEST_F(Abilities, BonusesFollowTheirBands)
{
    const struct {
        int score, to_hit, to_dam, to_ac, price, disarming;
    } cases[] = {{3, -6, -2, -4, 130, -16}, {5, -3, 0, -2, 122, -8}, {7, -1, 0, 0, 118, -2},
                 {14, 0, 0, 0, 104, 3},     {17, 2, 2, 1, 101, 6},   {58, 4, 3, 2, 98, 11},
                 {68, 4, 3, 3, 96, 14},     {93, 5, 3, 3, 94, 15},   {108, 6, 4, 4, 92, 18},
                 {117, 8, 6, 5, 92, 22},    {118, 9, 6, 5, 90, 23}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.score);
        // All abilities get the same score, so one row can check bonuses whichever ability each
        // depends on.
        for (const ability which : ABILITIES)
            given_score(which, row.score);
        EXPECT_EQ(player.misc.to_hit, row.to_hit);
        EXPECT_EQ(player.misc.to_dam, row.to_dam);
        EXPECT_EQ(player.misc.to_ac, row.to_ac);
        EXPECT_EQ(price_factor_for_charisma(), row.price);
        EXPECT_EQ(disarming_skill(), row.disarming);
    }
}

TEST_F(Abilities, ASavingThrowSucceedsUpToTheSkill)
{
    given_character(WARRIOR, 10);
    player.misc.save_skill = 18;
    given_score(WIS, 15);
    // Skill 18, level 10 and Wisdom 15 give a limit of 30: a roll of exactly 30 still saves, and
    // 31 does not.
    given_luck([] { return rand_1_to(100) == 18 + 10 + 2; });
    EXPECT_TRUE(saving_throw());
    given_luck([] { return rand_1_to(100) == 18 + 10 + 2 + 1; });
    EXPECT_FALSE(saving_throw());
}

} // namespace
} // namespace zovar
