/*
 * Runs the whole game from its arguments to its exit status, with typed keys, inside a scratch
 * directory. The helper start clears the state in memory before each run, so what a second run
 * knows of a character has come from the save file of the first. Smaller tests call the parsing of
 * options and the choice of the save path directly.
 */
#include "base/format.h"
#include "shell/command_line.h"
#include "shell/files/paths.h"
#include "shell/startup.h"
#include "support/fixture.h"
#include "support/scratch_directory.h"

namespace zovar {
namespace {

using arguments = std::vector<std::string_view>;

/// Whole runs of the game, in a directory of their own.
class StartUp : public Terminal {
protected:
    // The literal is split because a "b" straight after \x1b would be read as another digit of the
    // escape.
    static constexpr std::string_view NEW_MAGE = "amn\x1b"
                                                 "bMerla\r ";
    static constexpr std::string_view SAVE_AND_LEAVE = "\x18 ";

    int start(const arguments& given, std::string_view keys)
    {
        start_afresh();
        // No test expects this value, so a run that never returns a status cannot pass for a
        // success or a failure.
        int status = -1;
        EXPECT_TRUE(run([&] { status = run_game(terminal, given); }, keys)) << screen_text();
        EXPECT_FALSE(terminal.is_open);
        return status;
    }

    // The directory has to be declared before HOME, which takes its path. Members are destroyed in
    // reverse, so the directory outlives the variables.
    scratch_directory scratch;
    scoped_variable home{"HOME", scratch.path().c_str()};
    scoped_variable no_save_name{"ZOVAR_SAV", nullptr};
    scoped_variable no_path{"PATH", nullptr};
};

TEST_F(StartUp, OnlyTheFirstLetterOfAnOptionCountsAndTheFirstNameEndsThem)
{
    // The "r" behind the "n" is ignored, and the choice of keys stays unset rather than false.
    const command_line first = parse_command_line(arguments{"-nr"});
    EXPECT_TRUE(first.new_character);
    EXPECT_EQ(first.rogue_keys, std::nullopt);

    // Capitals count like small letters. The name ends the options, so the "-x" after it does no
    // harm, although it is a wrong option elsewhere.
    const command_line second = parse_command_line(arguments{"-D", "-R", "game.sav", "-x"});
    EXPECT_EQ(second.wish, command_line::purpose::play);
    EXPECT_EQ(second.rogue_keys, true);
    EXPECT_EQ(second.save_name, "game.sav");

    // A dash without a letter is wrong, and the valid option after it does not make up for that.
    EXPECT_EQ(parse_command_line(arguments{"-", "-s"}).wish, command_line::purpose::wrong_option);
}

TEST_F(StartUp, TheSaveFileComesFromTheArgumentTheVariableOrHome)
{
    const scoped_variable elsewhere("HOME", "/home/p");
    // Each step adds a source that outranks the one before: a relative default name under HOME, an
    // absolute one that ignores HOME, the variable, and last the argument.
    default_save_name = "ZOVAR.SAV";
    EXPECT_EQ(choose_save_path({}), "/home/p/ZOVAR.SAV");
    default_save_name = "/games/ZOVAR.SAV";
    EXPECT_EQ(choose_save_path({}), "/games/ZOVAR.SAV");

    const scoped_variable named("ZOVAR_SAV", "mine");
    EXPECT_EQ(choose_save_path({}), "mine");
    EXPECT_EQ(choose_save_path({.save_name = "given"}), "given");
}

TEST_F(StartUp, ANewCharacterIsSavedAndComesBackWithTheKeysAskedFor)
{
    write_file("news", "Good news\n");
    EXPECT_EQ(start({}, " " + std::string(NEW_MAGE) + std::string(SAVE_AND_LEAVE)), 0);
    EXPECT_THAT(said(), HasSubstr("Good news"));
    EXPECT_THAT(said(), HasSubstr("You can learn some new spells now."));

    // Two spaces are needed now, one for the news and one for the character sheet that a restored
    // game shows first.
    EXPECT_EQ(start({"-r"}, "  " + std::string(SAVE_AND_LEAVE)), 0);
    EXPECT_EQ(player.misc.name, "Merla");
    EXPECT_TRUE(opt_rogue_keys);
}

TEST_F(StartUp, ANewCasterIsToldOnceOfTheFirstSpellBeforeTheGameBegins)
{
    write_file("news", "Good news\n");
    for (const auto& [letter, word] : {std::pair{'b', "spells"}, std::pair{'c', "prayers"}}) {
        // An Elf has the mind for either realm, whatever the dice.
        const std::string creation = std::string(" cfn\x1b") + letter + "Merla\r ";
        start_afresh();
        terminal.acknowledges_more = false;
        // The result of run is not checked, because the keys are meant to run out at the more
        // prompt.
        run([&] { run_game(terminal, {}); }, creation);
        EXPECT_EQ(top_line(), format_text("You can learn some new %s now.  -more-", word));
        EXPECT_FALSE(character_ready) << "there is no level yet to save the character with";

        start_afresh();
        terminal.acknowledges_more = false;
        // One more space dismisses the message. It must not come back when play begins, where the
        // status line still offers the study.
        run([&] { run_game(terminal, {}); }, creation + ' ');
        EXPECT_EQ(top_line(), "");
        EXPECT_THAT(screen_line(23), HasSubstr("Study"));
    }
}

TEST_F(StartUp, FailuresEndWithStatusOneAndSaveNothing)
{
    EXPECT_EQ(start({"-x"}, ""), 1);
    EXPECT_FALSE(std::filesystem::exists("ZOVAR.SAV"));

    write_file("ZOVAR.SAV", "\5\5\4 but no game");
    EXPECT_EQ(start({}, ""), 1);
    // A file that cannot be restored has to stay as it was, byte for byte.
    EXPECT_EQ(file_content("ZOVAR.SAV"), "\5\5\4 but no game");

    write_file("ZOVAR.CNF", "SCORE no/such/directory\n");
    EXPECT_EQ(start({}, ""), 1);
}

} // namespace
} // namespace zovar
