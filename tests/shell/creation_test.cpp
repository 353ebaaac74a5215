/*
 * Drives character creation through its menus with scripted keys, by hand and by the auto-roller,
 * and checks the finished player. Some tests try every choice, one pins the exact result of a
 * seed, and the rest give wrong or unusual keys. Refused keys are counted by the terminal's bells,
 * which add up within a test, so later counts include earlier ones.
 */
#include "base/bits.h"
#include "base/text.h"
#include "catalogue/characters.h"
#include "character/birth.h"
#include "shell/auto_roller.h"
#include "shell/creation.h"
#include "shell/ending.h"
#include "support/fixture.h"
#include "support/scratch_directory.h"

namespace zovar {
namespace {

using Creation = Terminal;

// By hand, n declines the auto-roller, the space rolls once more and escape accepts. The
// auto-roller's keys are a y and then six minimums, each ended by Return.
constexpr std::string_view BY_HAND = "n \x1b";
constexpr std::string_view BY_AUTO_ROLLER = "y3\r3\r3\r3\r9\r3\r";

TEST_F(Creation, EveryRaceCanTakeEachOfItsClassesByHandOrByTheAutoRoller)
{
    int made = 0;
    for (int race = 0; race < RACE_COUNT; ++race) {
        const set_bits open(race_table[race].class_mask);
        // The choice is a place in this race's own menu, where the letters run on without gaps.
        // open[choice] turns it into the class that it stands for.
        for (int choice = 0; choice < open.size(); ++choice) {
            for (const std::string_view rolling : {BY_HAND, BY_AUTO_ROLLER}) {
                start_afresh();
                // Each character gets a seed of its own: 7919 for the first, 15838 for the second.
                set_rng_seed(++made * 7919);
                // For the first race and its first class by hand, this gives a, f, n, space,
                // escape, a, then the name Ann, Return and a space.
                const std::string keys = std::string{menu_letter(race), 'f'} + std::string(rolling) +
                                         menu_letter(choice) + "Ann\r ";
                SCOPED_TRACE(keys);
                ASSERT_TRUE(run(roll_up_character, keys));
                give_starting_kit();

                const player_misc& misc = player.misc;
                EXPECT_EQ(misc.race_index, race);
                EXPECT_EQ(misc.class_index, open[choice]);
                EXPECT_THAT(screen_line(5), HasSubstr(player_class().name));
                EXPECT_EQ(player.stats.effective, player.stats.maximum);
                EXPECT_GT(misc.hp, 0);
                EXPECT_GE(misc.gold, 80);
                // With a hit die of 10, the points at the last level must lie from 15 * 10 + 25 =
                // 175 to 25 * 10 + 15 = 265.
                EXPECT_GE(hp_per_level.back(), 15 * misc.hit_die + 25);
                EXPECT_LE(hp_per_level.back(), 25 * misc.hit_die + 15);
                // The condition counts as 1 or 0: one spell to learn for a class that casts from
                // level 1 and has at least 8 in the ability of its realm, otherwise none.
                EXPECT_EQ(player.status.spells_to_learn,
                          player_class().first_spell_level == 1 &&
                              effective_score(static_cast<ability>(player_class().realm)) >= 8);
                EXPECT_EQ(pack_count, 5);
                EXPECT_TRUE(std::ranges::all_of(pack_items(), &object_rec::is_identified));
            }
        }
    }
    // There are 31 pairs of race and class, each made in two ways.
    EXPECT_EQ(made, 2 * 31);
}

TEST_F(Creation, ASeedAlwaysGivesTheSameCharacter)
{
    set_rng_seed(2024);
    // The literal is split because b is a hexadecimal digit, which \x1b would otherwise take in.
    // Other key strings here are split for the same reason.
    ASSERT_TRUE(run(roll_up_character, "hmn \x1b"
                                       "bUgg\r "));

    const player_misc& misc = player.misc;
    EXPECT_THAT(player.stats.maximum, testing::ElementsAre(13, 4, 13, 8, 18, 10));
    EXPECT_THAT((std::array{misc.age, misc.height, misc.body_weight}), testing::ElementsAre(21, 96, 224));
    EXPECT_EQ(misc.social_class, 1);
    EXPECT_EQ(misc.disarm_skill, 20);
    EXPECT_EQ(hp_per_level.back(), 314);
    EXPECT_EQ(misc.gold, 319);
    // The generator's final state also betrays a draw added or left out that changes none of the
    // values above.
    EXPECT_EQ(rng_state, 247401492);
}

TEST_F(Creation, EveryHistoryFitsItsFourLinesWhole)
{
    for (int trial = 0; trial < 2000; ++trial) {
        player.misc.race_index = static_cast<race_id>(trial % RACE_COUNT);
        build_background();
        std::string text;
        for (const auto& line : player.misc.history) {
            ASSERT_FALSE(line.view().starts_with(' ') || line.view().ends_with(' '));
            text += line.view();
        }
        // A complete history ends in one of these words, so a text cut short at the fourth line
        // fails here.
        ASSERT_TRUE(text.ends_with("complexion.") || text.ends_with("skin.")) << text;
        ASSERT_THAT(player.misc.social_class, testing::AllOf(testing::Ge(1), testing::Le(100)));
    }
}

TEST_F(Creation, MenusRefuseWhatTheyDoNotList)
{
    opt_beep = true;
    run(roll_up_character, "iA\x1b");
    EXPECT_EQ(screen_line(22), "  f) Dwarf       g) Half-Orc    h) Half-Troll");
    EXPECT_EQ(terminal.bells, 3);

    // The x, the ? and the last e are refused, with one bell each, which brings 3 to 6. The
    // capital M is taken as male, and the run ends unfinished when the keys run out.
    EXPECT_FALSE(run(roll_up_character, "exMn?\x1b"
                                        "e"));
    EXPECT_EQ(screen_line(21), "  a) Warrior     b) Mage        c) Priest      d) Rogue");
    EXPECT_EQ(terminal.bells, 6);
    EXPECT_TRUE(player.misc.is_male);
}

TEST_F(Creation, TheLastPromptOffersAWayOut)
{
    const scratch_directory directory;
    EXPECT_THROW(run(roll_up_character, "amn\x1b"
                                        "a\rQ"),
                 game_exit);
}

TEST_F(Creation, TheAutoRollerAsksAgainForAnImpossibleMinimumAndRollsUntilItIsMet)
{
    // The entries 0, 200, nothing and +5 are refused in turn, so the first minimum to count is 17.
    ASSERT_TRUE(run(auto_roll_stats, "0\r200\r\r+5\r17\r1\r1\r 17\r1\x1b"
                                     "1x\r"));
    EXPECT_EQ(effective_score(STR), 17);
    EXPECT_EQ(effective_score(DEX), 17);
}

TEST_F(Creation, TheAutoRollerRefusesToEraseAnEmptyMinimum)
{
    opt_beep = true;
    EXPECT_TRUE(run(auto_roll_stats, "\b\x7f"
                                     "4\b3\r3\r3\r3\r3\r3\r"));
    // Only the two erasing keys before the first digit ring. The one after the 4 has something to
    // erase.
    EXPECT_EQ(terminal.bells, 2);
}

TEST_F(Creation, TheAutoRollerStopsAtAKeyThoughTheMinimumsAreOutOfReach)
{
    // The last Return is followed by another key at once.
    terminal.when_out_of_keys = [this] {
        terminal.type("\r");
        terminal.typed_ahead = {'x'};
    };
    // The sixth entry lacks its Return, which leaves the handler above to type it with a key
    // waiting right behind. That key is what stops the rolling, in the first round.
    EXPECT_TRUE(run(auto_roll_stats, "118\r118\r118\r118\r118\r118"));
    EXPECT_EQ(screen_line(20), "  Auto-rolling round #1");
}

} // namespace
} // namespace zovar
