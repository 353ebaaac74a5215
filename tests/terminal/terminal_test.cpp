/*
 * Tests screen output, the message line, the prompts and the pager on a scripted terminal. One
 * fixture serves three suites through aliases. `run` calls a function with the given keys and
 * tells whether it finished with them, so a false result means that it was still waiting for
 * input. The results are then read from the drawn screen, the lines said at the top, or the
 * message history.
 */
#include "support/fixture.h"
#include "support/scratch_directory.h"
#include "terminal/line_editor.h"
#include "terminal/messages.h"
#include "terminal/pager.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"

namespace zovar {
namespace {

using Messages = Terminal;
using Prompts = Terminal;
using Screen = Terminal;

std::string letters(int count, char letter)
{
    return std::string().append(count, letter);
}

TEST_F(Screen, TextStopsShortOfTheLastColumnAndOffTheScreenIsDropped)
{
    // Ten characters from column 70 would end in column 79, so the 9 is cut off; the x at column
    // 79 goes the same way.
    write_at("0123456789", {3, 70});
    write_at("x", {4, 79});
    write_at("x", {24, 0});
    write_at("x", {-1, 0});
    // Trailing blanks are trimmed. The 3 and 21 line ends make up the 24 rows.
    EXPECT_EQ(screen_text(), "\n\n\n" + letters(70, ' ') + "012345678" + letters(21, '\n'));
}

TEST_F(Screen, ColoursFollowTheOption)
{
    put_glyph({1, 1}, 'k', GREEN);
    opt_show_colors = false;
    put_glyph({1, 2}, 'k', GREEN);
    // The glyph drawn before the option changed keeps its colour.
    EXPECT_EQ(drawn_screen().rows[1][1].colour, GREEN);
    EXPECT_EQ(drawn_screen().rows[1][2].colour, UNCOLOURED);
}

TEST_F(Messages, TwoShareTheLineOnlyIfMoreWouldStillFit)
{
    const std::string first = letters(40, 'a');
    run([&] {
        show_message(first);
        show_message(letters(29, 'b'));
    });
    // On screen the two take 40 + 3 + 29 = 72 columns. One more letter makes 73 and forces a
    // "-more-". The history joins them with two blanks instead of three.
    EXPECT_EQ(said(), first + "   " + letters(29, 'b'));
    EXPECT_EQ(recent_message(0), first + "  " + letters(29, 'b'));

    run([&] {
        show_message(first);
        show_message(letters(30, 'b'));
    });
    EXPECT_EQ(said(), first + "  -more-\n" + letters(30, 'b'));
}

TEST_F(Messages, MoreStaysOnTheScreenAndIgnoresLetters)
{
    terminal.acknowledges_more = false;
    const auto long_message = [] {
        show_message(letters(100, 'a'));
        acknowledge_message();
    };
    // None of these keys answers "-more-", so the run ends still waiting. The carriage return
    // below does answer it.
    EXPECT_FALSE(run(long_message, "y5n"));
    EXPECT_EQ(top_line(), letters(73, 'a') + " -more-");
    // The history keeps 79 of the 100 letters, though "-more-" leaves just 73 of them on the
    // screen.
    EXPECT_EQ(recent_message(0), letters(79, 'a'));
    EXPECT_TRUE(run(long_message, "y\r"));
}

TEST_F(Messages, MoreIsInThePlainWhiteThatTheBoldMessageLeavesBehind)
{
    terminal.acknowledges_more = false;
    EXPECT_FALSE(run([] {
        show_message(letters(75, 'a'));
        acknowledge_message();
    }));
    // " -more-" covers the end of the message from column 73, and its dash reaches the last column.
    const screen_row& row = drawn_screen().rows[MESSAGE_ROW];
    EXPECT_EQ(row[72].colour, BRIGHT_WHITE);
    // Column 73 holds the blank that begins " -more-", so the check starts at its first dash.
    for (int col = 74; col < SCREEN_COLS; ++col)
        EXPECT_EQ(row[col].colour, WHITE) << col;
    EXPECT_EQ(top_line(), letters(73, 'a') + " -more-");
}

TEST_F(Messages, TheHistoryKeepsTheLatest)
{
    for (int number = 1; number <= 23; ++number)
        run([&] { show_message("Message %d", number); });
    EXPECT_EQ(recent_message(0), "Message 23");
    // The index counts back from the newest: 23 - 21 = 2.
    EXPECT_EQ(recent_message(21), "Message 2");
}

TEST_F(Prompts, OnlyYIsYesAndSpaceIsNoAnswer)
{
    const struct {
        const char* keys;
        bool answer;
    } cases[] = {{"y", true}, {"  Y", true}, {"\x12y", true}, {"n", false}, {"\x1b", false}, {"\r", false}};
    for (const auto& test : cases) {
        // The inner check compares the answer, and the outer one makes sure that the prompt ended
        // with these keys. Blanks and the control key before a y are passed over, while n, escape
        // and return all mean no.
        EXPECT_TRUE(run([&] { EXPECT_EQ(ask_yes_no("Sure?"), test.answer) << test.keys; }, test.keys));
        EXPECT_THAT(said(), HasSubstr("Sure? [y/n]"));
    }
}

TEST_F(Prompts, ADirectionKeepsTheCountAndIsReusedUnasked)
{
    opt_rogue_keys = opt_beep = true;
    repeat_count = 7;
    // The full stop and the 5 are no directions under these keys and ring the bell once each; y
    // then means up and left.
    run([] { EXPECT_EQ(ask_direction(), direction::up_left); }, ".5y");
    EXPECT_EQ(terminal.bells, 2);
    EXPECT_EQ(repeat_count, 7);

    reuse_direction = true;
    // Called without `run`, as no key should be needed.
    EXPECT_EQ(ask_direction(), direction::up_left);

    reuse_direction = opt_rogue_keys = false;
    // With the other key set y is no direction, and escape gives up, which frees the command and
    // drops the count of 7.
    run([] { EXPECT_EQ(ask_direction(), std::nullopt); }, "y\x1b");
    EXPECT_TRUE(command_free);
    EXPECT_EQ(repeat_count, 0);
}

TEST_F(Prompts, ALineIsEditedWithinItsField)
{
    // The first case erases in an empty field, which does nothing, then types ab, erases the b,
    // and adds c and a blank that is trimmed. Its literal is split because "\x7fc" would be read
    // as a single hexadecimal escape.
    const struct {
        const char* keys;
        // Empty when the player escapes, which differs from entering an empty line.
        std::optional<std::string> line;
    } cases[] = {{"\bab\x7f"
                  "c \r",
                  "ac"},
                 {"abcdef\n", "abcd"},
                 {"a\x01\xe9\r", "a"},
                 {"ab\x1b", std::nullopt}};
    for (const auto& test : cases)
        EXPECT_TRUE(run([&] { EXPECT_EQ(ask_line({2, 5}, 4, empty_erase::ignored), test.line); }, test.keys));
}

TEST_F(Screen, ThePagerShowsEveryPageAndPutsTheScreenBack)
{
    const scratch_directory scratch;
    // "first" and 22 empty lines fill a page of 23 rows, so the last line opens the second page.
    // Its tab runs on to column 8, and the carriage return is dropped.
    write_file("long.hlp", "first\r\n" + letters(22, '\n') + "a\tsecond\n");
    write_at("map", {5, 0});
    const auto page = [] { page_text_file("long.hlp"); };

    // One blank for each of the two pages; the escape below leaves from the first.
    EXPECT_TRUE(run(page, "  "));
    EXPECT_EQ(said(), "first\na       second\n");
    EXPECT_EQ(screen_line(5), "map");
    EXPECT_TRUE(run(page, "\x1b"));

    run([] { page_text_file("none.hlp"); });
    EXPECT_EQ(top_line(), "Can not find help file \"none.hlp\".");
}

} // namespace
} // namespace zovar
