/*
 * Plays the save command through its keys, from the question about a file in the way to the
 * parting score entry. A save that succeeds ends the game; one the player gives up must leave the
 * name, the cause of death and the game as they were.
 */
#include "shell/ending_fixture.h"
#include "shell/files/save_file.h"
#include "shell/saving.h"

namespace zovar {
namespace {

using SaveCommand = EndingGame;

TEST_F(SaveCommand, SavesScoresAndLeavesWithoutATombstone)
{
    EXPECT_TRUE(ends(save_and_leave, " "));
    EXPECT_THAT(said(), HasSubstr("Saving game..."));
    EXPECT_FALSE(save_on_disk().is_dead());
    EXPECT_EQ(save_on_disk().death_cause, "(saved)");
    EXPECT_THAT(scored_causes(), testing::ElementsAre("(saved)"));
}

TEST_F(SaveCommand, AWinnerMustRetire)
{
    // A winner is turned away before anything is saved.
    has_won = true;
    EXPECT_EQ(play("\x18"), 0);
    EXPECT_THAT(said(), HasSubstr("You are a Total Winner,  your character must be retired."));
    EXPECT_EQ(top_line(), "Use <Control>-K when you are ready to quit.");
    EXPECT_FALSE(game_saved);
}

TEST_F(SaveCommand, AFileInTheWayIsDeletedOnlyIfThePlayerSaysSo)
{
    write_file("game.sav", "first");
    write_file("other", "second");
    // The first n and an empty line keep the old name, so the same question returns. The second n
    // leads to the name other, whose trailing space is dropped; that file exists too, and y
    // deletes it.
    EXPECT_TRUE(ends(save_and_leave, "n\r"
                                     "nother \r"
                                     "y"
                                     " "));
    EXPECT_THAT(said(), HasSubstr("Savefile 'game.sav' fails."));
    EXPECT_THAT(said(), HasSubstr("File exists. Delete old savefile? [y/n]"));
    EXPECT_THAT(said(), HasSubstr("New Savefile [ESC to give up]: other"));
    EXPECT_EQ(file_content("game.sav"), "first");
    EXPECT_TRUE(decode_save(file_content("other")));
}

TEST_F(SaveCommand, GivingUpPlaysOnUnderTheUsualName)
{
    std::filesystem::create_directory(save_path);
    // The y fails because a directory is in the way, so a name is asked for at once. That name
    // cannot be created either, and Escape then gives up.
    EXPECT_FALSE(ends(save_and_leave, "yno/such/place\r\x1b"));
    EXPECT_THAT(said(), HasSubstr("Can't delete 'game.sav'"));
    EXPECT_THAT(said(), HasSubstr("Can't create new file no/such/place"));
    EXPECT_EQ(death_cause, "(alive and well)");
    EXPECT_EQ(save_path, "game.sav");
    EXPECT_EQ(play("s"), 1);
}

TEST_F(SaveCommand, ErasingBeforeANewNameIsTypedDoesNothing)
{
    opt_beep = true;
    std::filesystem::create_directory(save_path);
    // Both erasing keys are tried on an empty name, and once more after the only letter has gone.
    // With the beep option on, a bell would be counted.
    EXPECT_FALSE(ends(save_and_leave, "n\b\x7f"
                                      "x\b\b\x1b"));
    EXPECT_EQ(terminal.bells, 0);
}

} // namespace
} // namespace zovar
