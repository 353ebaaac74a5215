/*
 * Checks the screens that follow a death: the tombstone, the character record and, for a winner,
 * the crowning before them and the score list after. The first tests call rip_screen alone and
 * read the drawn lines, while the last goes through game_over and collects each screen at which
 * the keys run out.
 */
#include "catalogue/characters.h"
#include "items/flavours.h"
#include "shell/ending_fixture.h"
#include "shell/tombstone.h"

namespace zovar {
namespace {

using Tombstone = EndingGame;

// Ends the game by death. The flag has to be set first, because game_over also closes the game of
// a living character.
void end_game()
{
    death_flag = true;
    game_over();
}

TEST_F(Tombstone, BearsTheCharactersFate)
{
    // The stone bears a date, which could be another day in the tester's own time zone.
    const scoped_variable zone("TZ", "UTC");
    player.misc.name = "Twenty-six letters in name";
    player.misc.exp = 12;
    player.misc.gold = 345;
    death_cause = "a cause of death that is far too long for the stone";
    run(rip_screen);

    EXPECT_EQ(screen_line(1), "               _______________________");
    EXPECT_EQ(screen_line(6), R"(          /  Twenty-six letters in name   \,;_          _;,,,;_)");
    EXPECT_THAT(screen_line(8), HasSubstr(class_titles[WARRIOR][0]));
    // The inside of the stone is 33 columns wide and its text is centred. With an odd rest the
    // extra blank goes to the right, so "12 Exp" has 13 before it and 14 after.
    EXPECT_EQ(screen_line(10), "         |             Warrior             | _;,,,;_   ____");
    EXPECT_EQ(screen_line(12), "         |             12 Exp              |          :    :");
    EXPECT_EQ(screen_line(14), "         |        Died on Level : 1        |         _;,,,,;_");
    // The cause is cut to 31 letters, which leaves one blank on either side.
    EXPECT_EQ(screen_line(16), "         | a cause of death that is far to |");
    EXPECT_EQ(screen_line(17), "         |           Fri Jan 15            |");
    EXPECT_EQ(screen_line(22), "Character record?");
}

TEST_F(Tombstone, TheRecordRevealsWhatWasCarriedUnlessItIsSkipped)
{
    const object_rec& potion = carry(POTION_OF_HEALING);
    // Escape skips the record, so the potion must still be unknown afterwards.
    EXPECT_TRUE(run(rip_screen, "\x1b"));
    EXPECT_FALSE(flavour_is_known(potion));

    EXPECT_TRUE(run(rip_screen, "\r "));
    EXPECT_THAT(said(), HasSubstr("You are using:"));
    EXPECT_THAT(said(), HasSubstr("You are carrying:"));
    EXPECT_THAT(screen_line(1), HasSubstr("Potion of Healing"));

    // The first file cannot be created, so the question is asked again and the second name is
    // taken.
    EXPECT_TRUE(run(rip_screen, "no/such/place\rrecord\r"));
    EXPECT_THAT(file_content("record"), HasSubstr("Potion of Healing"));
}

TEST_F(Tombstone, AWinnerIsCrownedFirstAndRetiresRich)
{
    given_character(WARRIOR, MAX_PLAYER_LEVEL);
    has_won = true;
    player.misc.is_male = false;
    player.misc.peak_exp = 1000;
    std::vector<std::string> screens;
    // The handler keeps the screen that waits for a key and then answers it with Escape, which
    // gives one picture for each stop.
    terminal.when_out_of_keys = [&] {
        screens.push_back(screen_text());
        terminal.type("\x1b");
    };
    EXPECT_TRUE(ends(end_game));

    // The screens are indexed below, so a wrong count has to stop the test here.
    ASSERT_EQ(screens.size(), 3);
    EXPECT_THAT(said(), HasSubstr("You feel your life energies returning."));
    EXPECT_THAT(screens[0], HasSubstr("\n                      All Hail the Mighty Queen!\n"));
    for (const char* const words :
         {"Magnificent", "*Queen*", "Level : 80", "5001000 Exp", "250000 Au", "Level : 0"})
        EXPECT_THAT(screens[1], HasSubstr(words));
    EXPECT_THAT(screens[2], HasSubstr("5003500 Tester              F Human      Warrior 80 Ripe Old Age"));
    EXPECT_TRUE(save_on_disk().is_dead());
}

} // namespace
} // namespace zovar
