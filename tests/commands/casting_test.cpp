/*
 * Checks the commands that cast spells, recite prayers, learn them and browse books. A test sets
 * up a character, usually with a book, feeds the command its keys, mostly the letter of the book
 * and then that of the spell, and reads messages, mana and the spell masks afterwards. In those
 * masks bit n stands for spell number n, and command_free tells whether the attempt cost a turn.
 */
#include "base/bits.h"
#include "catalogue/spells.h"
#include "character/spellcraft.h"
#include "commands/casting.h"
#include "commands/study.h"
#include "support/fixture.h"

namespace zovar {
namespace {

using Casting = Game;
using Studying = Game;

constexpr std::uint32_t ALL_SPELLS = bit(SPELLS_PER_REALM) - 1;

// In an otherwise empty pack the book becomes item a, which the tests rely on when they type their
// keys.
void given_caster(class_id profession, int level, object_id book, int mana = 50)
{
    given_character(profession, level);
    known_spells = ALL_SPELLS;
    player.misc.mana = player.misc.max_mana = static_cast<std::int16_t>(mana);
    carry(book);
}

void given_success()
{
    // A spell fails on a roll below its fail percentage, so a high roll gets it off.
    given_luck([] { return rand_1_to(100) > 95; });
}

TEST_F(Casting, RefusalsAreFree)
{
    const auto refusal = [this](void (*command)(), std::string_view keys = {}) {
        EXPECT_TRUE(run(command, keys));
        EXPECT_TRUE(command_free);
        return top_line();
    };
    EXPECT_EQ(refusal(cast_magic), "You can't cast spells!");
    EXPECT_EQ(refusal(recite_prayer), "Pray hard enough and your prayers may be answered.");
    given_character(PRIEST);
    EXPECT_EQ(refusal(recite_prayer), "But you are not carrying anything!");
    // The cases build on each other: this book, of the wrong kind for a priest, is the one the
    // mage opens at the end.
    carry(MAGICK_I);
    EXPECT_EQ(refusal(recite_prayer), "You are not carrying any Holy Books!");
    player.status.blind_turns = 1;
    EXPECT_EQ(refusal(recite_prayer), "You can't see to read your prayer!");
    given_character(MAGE);
    known_spells = ALL_SPELLS;
    EXPECT_EQ(refusal(cast_magic, "a"), "You don't know any spells in that book.")
        << "all are above the level";
}

TEST_F(Casting, OnlyTheFirstSuccessTeachesAndOnlyBackingOutCostsNothing)
{
    given_caster(MAGE, 15, MAGICK_II);
    given_success();
    // The escape answers the question for a direction, and backing out there costs neither mana
    // nor a turn.
    run(cast_magic, "ag\033");
    EXPECT_TRUE(command_free);
    EXPECT_EQ(player.misc.mana, 50);

    // The spell costs 9 mana. A roll one below the fail percentage still fails and is paid for, 50
    // to 41; further down, a roll equal to the percentage succeeds.
    given_luck([] { return rand_1_to(100) == casting_fail_percent(22) - 1; });
    EXPECT_TRUE(run(cast_magic, "ag"));
    EXPECT_EQ(top_line(), "You failed to get the spell off!");
    EXPECT_EQ(player.misc.mana, 41);
    EXPECT_EQ(tried_spells, 0U);

    // Two successes take the mana from 41 to 32 and then 23, but only the first gives experience.
    for (const int mana_left : {32, 23}) {
        given_luck([] { return rand_1_to(100) == casting_fail_percent(22); });
        run(cast_magic, "ag6");
        EXPECT_FALSE(command_free);
        EXPECT_EQ(player.misc.mana, mana_left);
        EXPECT_EQ(player.misc.exp, 100);
    }
}

TEST_F(Casting, OverreachingAsksFirstAndThenCostsAFaint)
{
    given_caster(PRIEST, 21, EXORCISMS_AND_DISPELLINGS, 11);
    run(recite_prayer, "acn");
    EXPECT_THAT(said(), HasSubstr("The gods may think you presumptuous for this! Confirm?"));
    EXPECT_TRUE(command_free);

    // Three rolls in the order they are made: the casting itself, the length of the faint, and the
    // loss of a point of CON.
    given_luck([] { return rand_1_to(100) == 1 && rand_1_to(25) == 25 && one_in(3); });
    run(recite_prayer, "acy");
    EXPECT_THAT(said(), HasSubstr("You faint from fatigue!"));
    EXPECT_EQ(player.misc.mana, 0);
    EXPECT_EQ(player.status.paralysed_turns, 25);
    EXPECT_EQ(player.stats.current[CON], 11);
}

TEST_F(Casting, LettersCountFromTheBooksFirstSpellAndTheListIsTakenDownAgain)
{
    given_caster(MAGE, 5, MAGICK_I);
    known_spells = bit(8) | bit(10);

    // Bit 8 is letter b and bit 10 letter d, so a stands for bit 7, which is not known. A capital
    // letter asks for confirmation before casting.
    run(cast_magic, "a*az!D");
    EXPECT_THAT(said(), HasSubstr("(Spells b-d, *=List, <ESCAPE>=exit) Cast which spell?"));
    EXPECT_THAT(said(), HasSubstr("You don't know that spell."));
    EXPECT_EQ(screen_line(1).substr(31), "     Name                          Lv Mana Fail");
    EXPECT_EQ(screen_line(3).substr(31), "  d) Sleep I                        5    5  30%");
    EXPECT_EQ(top_line(), "Cast Sleep I (5 mana, 30% fail)? [y/n]");

    start_afresh();
    given_caster(MAGE, 5, MAGICK_I);
    EXPECT_TRUE(run(cast_magic, "a*Dn\033"));
    EXPECT_THAT(screen_text(), Not(HasSubstr("Sleep I")));
}

TEST_F(Casting, ThePriestLiftsCursesInThePackAndTheMageOnTheLight)
{
    for (const class_id profession : {MAGE, PRIEST}) {
        start_afresh();
        given_caster(profession, 10, profession == MAGE ? MAGICK_I : WORDS_OF_WISDOM);
        wear(WOODEN_TORCH, SLOT_LIGHT).flags |= IF_CURSED;
        object_rec& cloak = carry(CLOAK);
        cloak.flags |= IF_CURSED;
        given_success();
        run(profession == MAGE ? cast_magic : recite_prayer, "ag");
        EXPECT_FALSE(carried_items[SLOT_LIGHT].has(IF_CURSED));
        // Only the prayer reaches the pack, so the mage's cloak stays cursed.
        EXPECT_EQ(cloak.has(IF_CURSED), profession == MAGE);
    }
}

TEST_F(Casting, HolyWordRestoresAndGrantsAMomentOfInvulnerability)
{
    given_caster(PRIEST, 40, EXORCISMS_AND_DISPELLINGS, 100);
    player.misc.hp = 1;
    player.stats.current[DEX] = 3;
    // The first prayer gives 3 turns, and one said while they last adds only 1.
    for (const int turns : {3, 4}) {
        given_success();
        run(recite_prayer, "af");
        EXPECT_EQ(player.status.invuln_turns, turns);
    }
    EXPECT_EQ(player.misc.hp, player.misc.max_hp);
    EXPECT_EQ(player.stats.current[DEX], 12);
}

TEST_F(Studying, AMageChoosesFromAShrinkingListAndGainsMana)
{
    given_character(MAGE, 3);
    player.status.spells_to_learn = 3;
    opt_beep = true;
    run(learn_new_spells);
    EXPECT_EQ(said(), "You seem to be missing a book.");
    EXPECT_FALSE(command_free);

    carry(BEGINNERS_MAGICK);
    // The first b takes spell 1, A and g ring the bell, and the second b takes spell 2, because
    // the list has closed up over the first choice.
    EXPECT_TRUE(run(learn_new_spells, "bAgb\033"));
    EXPECT_EQ(terminal.bells, 2);
    EXPECT_EQ(known_spells, bit(1) | bit(2));
    EXPECT_THAT(std::span(learning_order).first(3), testing::ElementsAre(1, 2, NO_SPELL));
    EXPECT_EQ(player.status.spells_to_learn, 1);
    EXPECT_GT(player.misc.max_mana, 0);

    EXPECT_TRUE(run(learn_new_spells, "a"));
    run(learn_new_spells);
    EXPECT_EQ(said(), "You can't learn any new spells!");
    EXPECT_TRUE(command_free);
}

TEST_F(Studying, AListLongerThanTheScreenAndAFullLearningOrderDoNoHarm)
{
    given_character(MAGE, 40);
    for (const object_id book : {BEGINNERS_MAGICK, MAGICK_I, MAGICK_II, MAGES_GUIDE_TO_POWER})
        carry(book);
    player.status.spells_to_learn = SPELLS_PER_REALM;
    // With no NO_SPELL entry left there is nowhere to note a new spell, so the order must stay as
    // it is.
    learning_order.fill(0);
    opt_beep = true;

    // The w lies past the part of the list that is shown; each a then learns the top spell of the
    // shrinking list.
    EXPECT_TRUE(run(learn_new_spells, "w" + std::string(SPELLS_PER_REALM, 'a')));
    EXPECT_EQ(terminal.bells, 1);
    EXPECT_EQ(known_spells, ALL_SPELLS);
    EXPECT_THAT(learning_order, testing::Each(0));
}

TEST_F(Studying, APriestIsGrantedPrayersByLotWithoutBookOrSight)
{
    given_character(PRIEST);
    player.status.blind_turns = 9;
    player.status.spells_to_learn = 5;
    // Only four prayers can be learned here, so one of the 5 stays over. The first draw picks
    // number 2, Bless.
    given_luck([] { return rand_below(4) == 2; });
    run(learn_new_spells);
    EXPECT_THAT(said(), HasSubstr("You have learned the prayer of Bless."));
    EXPECT_EQ(learning_order[0], 2);
    EXPECT_EQ(known_spells, bit(4) - 1);
    EXPECT_EQ(player.status.spells_to_learn, 1);
}

TEST_F(Studying, BrowsingShowsWhatTheClassCanEverLearnAndHowEachStands)
{
    carry(BEGINNERS_MAGICK);
    run(list_book_spells, "a");
    EXPECT_EQ(top_line(), "You do not understand the language.");

    given_character(ROGUE, 9);
    // Spell 1 is known and tried, spell 2 only known, spell 3 lost; the lines checked below show
    // them in that order.
    known_spells = bit(1) | bit(2);
    tried_spells = bit(1);
    lost_spells = bit(3);
    run(list_book_spells, "a");
    EXPECT_EQ(screen_line(2).substr(22), "  a) Detect Monsters                5    1  43%");
    EXPECT_THAT(screen_line(3), testing::EndsWith("% untried"));
    EXPECT_THAT(screen_line(4), testing::EndsWith("% forgotten"));
    EXPECT_THAT(screen_line(6), testing::EndsWith("% unknown"));
    EXPECT_THAT(screen_text(), Not(HasSubstr("Stinking Cloud")));
}

} // namespace
} // namespace zovar
