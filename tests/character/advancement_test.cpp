/*
 * Puts the shared player into a known state, changes its experience, level or an ability score,
 * and reads back hit points, mana, spells and messages. Experience decides the level, and the
 * level together with an ability score decides maximum hit points, mana and the spells that can be
 * kept. Expected hit points build on ten for each level, before constitution has its say. Calls
 * whose messages matter go through run, and said then returns the text.
 */
#include "character/abilities.h"
#include "character/advancement.h"
#include "character/spellcraft.h"
#include "support/fixture.h"

#include <bit>
#include <limits>

namespace zovar {
namespace {

using Advancement = Game;
using Spellcraft = Game;

// Both records must agree before update_spells_and_mana reads them: learning_order holds spell
// numbers from oldest to newest, and known_spells holds one bit for each number. The bits are
// added to whatever was already set.
void given_spells_learnt(std::initializer_list<std::uint8_t> spells)
{
    std::ranges::copy(spells, learning_order.begin());
    for (const int spell : spells)
        known_spells |= 1U << spell;
    update_spells_and_mana();
}

TEST_F(Advancement, EachLevelGainedHalvesTheExperienceBeyondTheNext)
{
    // A single award carries the player through three levels, and the surplus shrinks at each one,
    // so 100 points end as 53. The peak follows the reduced total, not the award.
    run([] { gain_experience(100); });
    EXPECT_EQ(player.misc.level, 4);
    EXPECT_EQ(player.misc.exp, 53);
    EXPECT_EQ(player.misc.peak_exp, 53);
    EXPECT_EQ(player.misc.max_hp, 40);
    EXPECT_THAT(said(), testing::ContainsRegex("Welcome to level 2.*level 3.*level 4"));
    EXPECT_THAT(screen_line(4), testing::StartsWith("Mercenary "));
}

TEST_F(Advancement, ExperienceAndLevelStopAtTheirLimits)
{
    // Ten awards of the largest 32-bit number would overflow a plain sum, so the total has to be
    // held at MAX_EXPERIENCE while it grows.
    player.misc.exp_factor = 165;
    for (int kill = 0; kill < 10; ++kill)
        run([] { gain_experience(std::numeric_limits<std::int32_t>::max()); });
    EXPECT_EQ(player.misc.level, MAX_PLAYER_LEVEL);
    EXPECT_EQ(player.misc.exp, MAX_EXPERIENCE);
}

TEST_F(Advancement, DrainedLevelsComeBackWithAllTheirExperience)
{
    given_character(WARRIOR, 10);
    player.misc.exp = player.misc.peak_exp = 499;
    // 499 - 475 leaves 24 points, enough for level 2. The next drain asks for more than is left
    // and must stop at 0 instead of going negative.
    run([] { drain_experience(475); });
    EXPECT_EQ(player.misc.level, 2);
    run([] { drain_experience(1000); });
    EXPECT_EQ(player.misc.exp, 0);
    EXPECT_EQ(player.misc.level, 1);
    EXPECT_EQ(player.misc.max_hp, 10);

    run([] { EXPECT_TRUE(restore_experience()); });
    EXPECT_THAT(said(), HasSubstr("You feel your life energies returning."));
    EXPECT_EQ(player.misc.exp, 499);
    EXPECT_EQ(player.misc.level, 10);
    EXPECT_FALSE(restore_experience());

    player.misc.peak_exp = MAX_EXPERIENCE + 1; // out of reach, and yet the restoring ends
    run(restore_experience);
    EXPECT_EQ(player.misc.exp, MAX_EXPERIENCE);
}

TEST_F(Advancement, HitPointsKeepTheirShareOfANewMaximum)
{
    // Current hit points scale with the maximum: 50 of 100 becomes 55 of 110. A negative count
    // rounds downwards, so -1 of 100 becomes -1.4 of 140 and ends as -2.
    const struct {
        int level, hp, constitution, new_hp, new_max;
    } cases[] = {
        {10, 50, 17, 55, 110}, {10, 100, 3, 60, 60}, {10, -1, 118, -2, 140}, {80, 400, 17, 240, 480}};
    for (const auto& row : cases) {
        given_character(WARRIOR, row.level);
        player.misc.hp = static_cast<std::int16_t>(row.hp);
        given_score(CON, row.constitution);
        EXPECT_EQ(player.misc.hp, row.new_hp);
        EXPECT_EQ(player.misc.max_hp, row.new_max);
    }
}

TEST_F(Advancement, HitPointsExceedTheLevelHoweverFrailTheBodyAndCountHeroism)
{
    given_character(MAGE, 10);
    // The entries are running totals, so level 10 starts from 20 in all. Constitution 3 costs 4 a
    // level, as 100 falling to 60 shows above, and 20 - 40 is lifted to the floor of level + 1 =
    // 11. Heroism then adds 10 and berserk 20.
    hp_per_level.fill(20);
    set_status(ST_HERO | ST_BERSERK);
    given_score(CON, 3);
    EXPECT_EQ(player.misc.max_hp, 11 + 10 + 20);
}

TEST_F(Spellcraft, ManaAndRoomForSpellsFollowLevelAndCastingAbility)
{
    const struct {
        class_id profession;
        int level, score, mana, to_learn;
    } cases[] = {{MAGE, 1, 7, 0, 0},      {MAGE, 1, 8, 2, 0},         {MAGE, 10, 118, 41, 18},
                 {ROGUE, 1, 18, 0, 0},    {ROGUE, 5, 68, 3, 0},       {RANGER, 5, 18, 5, 2},
                 {PRIEST, 9, 88, 23, 12}, {PALADIN, 20, 108, 61, 20}, {WARRIOR, 20, 118, 0, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << int{row.profession} << " at level " << row.level);
        start_afresh();
        // The class comes first because casting_ability answers for the current player. No mana is
        // due until a spell is known, whatever the score.
        given_character(row.profession, row.level);
        given_score(casting_ability(), row.score);
        EXPECT_EQ(player.misc.max_mana, 0) << "before the first spell";

        given_spells_learnt({1});
        EXPECT_EQ(player.misc.max_mana, row.mana);
        EXPECT_EQ(player.misc.mana, row.mana);
        EXPECT_EQ(player.status.spells_to_learn, row.to_learn);
    }
}

TEST_F(Spellcraft, LostLevelsTakeTheHighSpellsAndThenTheNewestUntilTheyAreRegained)
{
    given_character(MAGE, 4);
    player.misc.exp = player.misc.peak_exp = 50;
    // Spell 6 goes first although it was learnt second, being too high for the reduced level.
    // Spell 1 follows as the last learnt of those left, which leaves spells 2 and 0, or 0b101.
    given_spells_learnt({2, 6, 0, 1});

    run([] { drain_experience(30); });
    EXPECT_EQ(known_spells, 0b101U);
    EXPECT_THAT(said(), testing::ContainsRegex(
                            "forgotten the spell of Stinking Cloud.*forgotten the spell of Detect Monsters"));

    run(restore_experience);
    EXPECT_EQ(std::popcount(known_spells), 4);
    EXPECT_EQ(lost_spells, 0U);
    EXPECT_THAT(said(),
                testing::ContainsRegex(
                    "remembered the spell of Stinking Cloud.*remembered the spell of Detect Monsters"));

    run([] { gain_experience(20); });
    EXPECT_THAT(said(), HasSubstr("You can learn some new spells now."));
    EXPECT_EQ(player.status.spells_to_learn, 1);
}

TEST_F(Spellcraft, ASpellMissingFromTheLearningOrderLeavesNothingToLearn)
{
    given_character(PRIEST, 5);
    // The bits are set directly and learning_order is left alone, so the recount caused by the new
    // score meets known spells that have no place in the order.
    known_spells = 0b11U | 1U << 31;
    given_score(WIS, 3);
    EXPECT_EQ(player.status.spells_to_learn, 0);
}

TEST_F(Spellcraft, ASpellFailsMoreOftenWithoutItsMana)
{
    given_character(MAGE, 1);
    given_score(INT, 17);
    // Too little mana costs 5 points: 24 percent without it, 19 with it. A spell far too hard
    // stops at 95 and an easy one at 5, so neither outcome is ever certain here.
    EXPECT_EQ(casting_fail_percent(0), 24);
    player.misc.mana = 1;
    EXPECT_EQ(casting_fail_percent(0), 19);
    EXPECT_EQ(casting_fail_percent(30), 95);
    player.misc.level = 20;
    EXPECT_EQ(casting_fail_percent(0), 5);
}

} // namespace
} // namespace zovar
