/*
 * Writes configuration files into a scratch directory, has the game read them, and checks the
 * settings, the notice and the warnings. The fixture's read catches both output streams: it
 * returns what went to standard error and keeps standard output in notice. Each read replaces the
 * notice of the one before.
 */
#include "shell/files/config.h"
#include "shell/files/paths.h"
#include "support/fixture.h"
#include "support/scratch_directory.h"
#include "support/test_clock.h"

namespace zovar {
namespace {

class Configuration : public Terminal {
protected:
    /// Reads the configuration, and returns the warnings.
    std::string read()
    {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        read_config();
        notice = testing::internal::GetCapturedStdout();
        return testing::internal::GetCapturedStderr();
    }

    std::string read(std::string_view content)
    {
        write_file("ZOVAR.CNF", content);
        return read();
    }

    scratch_directory scratch;
    std::string notice;
};

TEST_F(Configuration, EveryKeywordTakesEffectInAnyCase)
{
    const std::string long_name(600, 'n');
    // A name stops at the semicolon, so Save gives game.sav, and SAVE with nothing before its
    // semicolon leaves that in place without a warning. The unknown keyboard Emacs likewise leaves
    // Rogue in force. The last line has no line end.
    EXPECT_EQ(read("# KEYBOARD\n\n  \t\ngraphics 219 506\r\nSave game.sav;1 rest\nSAVE ;2\nSCORE " +
                   long_name + "\nkeyboard Rogue\nKEYBOARD Emacs\nIBMBIOS\nrawio"),
              "");
    EXPECT_EQ(notice, "Reading configuration from ZOVAR.CNF\n");
    EXPECT_EQ(wall_symbol, '\xdb');
    // Only the low byte of a number counts: 506 - 256 = 250, which is 0xFA.
    EXPECT_EQ(floor_symbol, '\xfa');
    EXPECT_EQ(default_save_name, "game.sav");
    EXPECT_EQ(score_file_path, long_name);
    EXPECT_TRUE(opt_rogue_keys);

    read("KEYBOARD vms\n");
    EXPECT_FALSE(opt_rogue_keys);
}

TEST_F(Configuration, ABadLineGetsAWarningWithoutControlsAndChangesNothing)
{
    using namespace std::string_literals;
    const std::pair<std::string, std::string> cases[] = {
        {"GRAPHICS 219\n", "GRAPHICS did not contain 2 values"},
        {"SAVE\n", "SAVE option requires a filename"},
        {"SCORE \n", "SCORE option requires a filename"},
        {"KEYBOARD", "KEYBOARD option requires a value"},
        {"  # late\r\n", "Unknown configuration line: `  # late\n'"},
        {"\x1b[2J\x9bK\a", "Unknown configuration line: `?[2J?K?'"},
        {"SAVE a\0b"s, "Unknown configuration line: `SAVE a?b'"},
    };
    // Control characters come out as question marks, so a file cannot steer the terminal through a
    // warning. The s suffix on the last case keeps what follows its null character.
    for (const auto& [line, warning] : cases) {
        const std::uint32_t started = test_time;
        EXPECT_EQ(read(line), "ZOVAR warning: " + warning + "\n");
        EXPECT_EQ(test_time - started, 1 + 2);
        EXPECT_EQ(wall_symbol, DEFAULT_WALL_SYMBOL);
        EXPECT_EQ(default_save_name, "ZOVAR.SAV");
        EXPECT_EQ(score_file_path, "scores");
    }
}

TEST_F(Configuration, TheDirectoryAlongThePathThatHoldsItAlsoHoldsTheOtherFiles)
{
    // The path has empty entries and a missing directory before games, and at the first read
    // neither games nor later exists yet.
    const scoped_variable path("PATH", ":nowhere/::games:later");
    EXPECT_EQ(read(), "ZOVAR warning: Can't find configuration file `ZOVAR.CNF'\n");
    EXPECT_EQ(score_file_path, "scores");

    for (const std::filesystem::path directory : {"games", "later"}) {
        create_directory(directory);
        write_file(directory / "ZOVAR.CNF", "");
    }
    // Both directories now hold a file, and the earlier one on the path wins. Its name is then put
    // before those of the save and the scores.
    EXPECT_EQ(read(), "");
    EXPECT_EQ(notice, "Reading configuration from games/ZOVAR.CNF\n");
    EXPECT_EQ(default_save_name, "games/ZOVAR.SAV");
    EXPECT_EQ(score_file_path, "games/scores");
}

} // namespace
} // namespace zovar
