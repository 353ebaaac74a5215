/*
 * Runs the whole program in a terminal session and treats it as a user would: typing, resizing,
 * sending signals and hanging up. A test may stage a saved game in home, then starts or resumes
 * the program and waits for a text on the screen before it goes on, since output arrives at its
 * own pace. Once the program has ended, home.restore loads its save into this process's own
 * globals, where player and dungeon_level can be checked directly.
 */
#include "programs/game_home.h"
#include "programs/terminal_session.h"
#include "support/staging.h"
#include "zovar/game.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>

namespace zovar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view SAVED_AT_END_OF_INPUT = "(end of input: saved)";
constexpr std::string_view ESC = "\033";
constexpr std::string_view SAVE_COMMAND = "\x18";

std::function<void()> with_variable(const char* name, const char* value)
{
    return [=] { setenv(name, value, 1); };
}

class Zovarcon : public testing::Test {
protected:
    void start(const session_setup& setup = {}) { game.emplace(command_words{ZOVARCON}, setup); }

    /// Starts the program on the staged game, and comes to its first command prompt.
    testing::AssertionResult resume(const session_setup& setup = {})
    {
        start(setup);
        if (auto news = game->answer(NEWS_PROMPT, " "); !news)
            return news;
        if (auto sheet = game->answer(RESTORED_PROMPT, ESC); !sheet)
            return sheet;
        // A screen can arrive in pieces, and the map comes before the sheet's last line is wiped.
        return game->comes_to([](const std::string& now) {
            return now.find("..@..") != std::string::npos && now.find(RESTORED_PROMPT) == std::string::npos;
        });
    }

    // Declared before game and so destroyed after it: the home outlives the session that uses it.
    game_home home;
    std::optional<terminal_session> game;
};

TEST_F(Zovarcon, ANewCharacterIsMadeAndSavedAndTheTerminalIsLeftAsItWas)
{
    start();
    // The DEL rubs out the x, which turns Brunx into Bruna. The a stands in a literal of its own
    // because it is a hexadecimal digit and would otherwise be read as part of \x7F.
    for (const auto& [prompt, keys] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {NEWS_PROMPT, " "},
             {"Choose a race", "a"},
             {"Choose a sex", "f"},
             {"auto-roll?", "n"},
             {"ESC to accept", ESC},
             {"Choose a class", "a"},
             {"Enter your player's name", "Brunx\x7F"
                                          "a\r"},
             {"or Q to exit", " "},
         })
        ASSERT_TRUE(game->answer(prompt, keys));
    ASSERT_TRUE(game->shows("Town level"));
    EXPECT_FALSE(game->is_as_found());

    game->type(SAVE_COMMAND);
    ASSERT_TRUE(game->answer("Saving game...  -more-", " "));
    ASSERT_TRUE(game->answer("(saved)", " "));
    EXPECT_EQ(game->exit_status(), 0);
    EXPECT_TRUE(game->is_as_found());
    ASSERT_EQ(home.restore(), restore_result::living_character);
    EXPECT_EQ(player.misc.name.view(), "Bruna");
}

TEST_F(Zovarcon, TheKeypadWalksAndStraySequencesDoNothing)
{
    home.stage();
    ASSERT_TRUE(resume());
    game->type("\033OC\033Ov\033[6~" // right, right, down and right
               "\033OR\033[15~\033[1;5A\033Q"
               "\033[A\033OH"); // up, up and left
    game->type("C");
    // The character sheet shows that the keys typed before it have been taken, so the hang-up
    // cannot overtake them.
    ASSERT_TRUE(game->shows(RESTORED_PROMPT));
    game->hang_up();
    EXPECT_EQ(game->exit_status(), 0);
    ASSERT_EQ(home.restore(), restore_result::living_character);
    // The six keypad steps add up to 1 - 1 - 1 = -1 rows and 1 + 1 + 1 - 1 = 2 columns; the stray
    // sequences between them add nothing.
    EXPECT_EQ(player_position(), (STAGED_SQUARE + position{-1, 2}));
}

TEST_F(Zovarcon, AResizeRepaintsAndIsNoKey)
{
    home.stage();
    ASSERT_TRUE(resume());
    game->type("D");
    ASSERT_TRUE(game->shows("Which direction?"));
    for (const terminal_size size : {terminal_size{10, 40}, terminal_size{30, 100}}) {
        game->resize(size);
        EXPECT_TRUE(game->shows("..@.."));
        // The question still stands after the change of size, so the resize was not taken for its
        // answer.
        EXPECT_TRUE(game->shows("Which direction?"));
    }
    EXPECT_TRUE(game->shows("50 feet"));
}

TEST_F(Zovarcon, WhyItCannotStartStaysOnTheScreen)
{
    // The first two sizes each fall one short of 24 rows by 80 columns, in one dimension at a
    // time.
    const struct {
        command_words command;
        session_setup setup;
        std::string_view complaint;
    } cases[] = {
        {{ZOVARCON}, {.size = {23, 80}}, "Screen too small for zovar."},
        {{ZOVARCON}, {.size = {24, 79}}, "Screen too small for zovar."},
        {{ZOVARCON}, {.prepare = with_variable("TERM", "nonesuch")}, "Error allocating screen in curses"},
        {{ZOVARCON}, {.prepare = with_variable("TERM", "dumb")}, "Error allocating screen in curses"},
        {{ZOVARCON, "-x"}, {}, "Usage: zovar [-dnors] [savefile]"},
    };
    for (const auto& [command, setup, complaint] : cases) {
        game.emplace(command, setup);
        EXPECT_EQ(game->exit_status(), 1) << complaint;
        EXPECT_THAT(game->screen(), HasSubstr(complaint));
        EXPECT_TRUE(game->is_as_found()) << complaint;
    }
}

TEST_F(Zovarcon, InputThatIsClosedOrNoTerminalEndsItCleanly)
{
    // The plus turns each lambda into a plain function pointer, which gives the list one element
    // type. The first leaves standard input closed, the second makes it an endless run of zero
    // bytes.
    for (const auto spoil_input :
         {+[] { close(STDIN_FILENO); }, +[] { dup2(open("/dev/zero", O_RDONLY), STDIN_FILENO); }}) {
        start({.prepare = spoil_input});
        EXPECT_EQ(game->exit_status(), 0);
        EXPECT_TRUE(game->is_as_found());
        EXPECT_THAT(home.scored_causes(), IsEmpty());
    }
}

TEST_F(Zovarcon, AnInterruptAsksAtOnceAndTerminationSaves)
{
    home.stage();
    ASSERT_TRUE(resume());
    game->send(SIGINT);
    ASSERT_TRUE(game->answer("Really commit *Suicide*?", "n"));
    // Waits until the question is wiped from the top line, so that the next keys go to the command
    // prompt.
    ASSERT_TRUE(game->comes_to([](const std::string& screen) { return screen.starts_with('\n'); }));
    game->type("6C");
    // The sheet comes after the step, so the step is done when the signal arrives and the save
    // must hold the player one square to the right.
    ASSERT_TRUE(game->shows(RESTORED_PROMPT));

    game->send(SIGTERM);
    EXPECT_EQ(game->exit_status(), 0);
    EXPECT_TRUE(game->is_as_found());
    ASSERT_EQ(home.restore(), restore_result::living_character);
    EXPECT_EQ(player_position(), (STAGED_SQUARE + position{0, 1}));
}

TEST_F(Zovarcon, TheShellBorrowsTheTerminalAndKeepsItsInterrupts)
{
    home.stage();
    // The shell named here does not exist, yet a working one has to come up.
    ASSERT_TRUE(resume({.prepare = with_variable("SHELL", "/no/such/shell")}));
    // The shell is left once in the ordinary way and once by killing itself; the game has to come
    // back from both.
    for (const std::string_view leave : {"exit\n", "kill -KILL $$\n"}) {
        game->type("!");
        ASSERT_TRUE(game->comes_to([this](const std::string&) { return game->is_as_found(); }));
        EXPECT_THAT(game->screen(), HasSubstr("[Entering shell, type 'exit' to resume your game.]\n"));
        // Interrupts the shell's parent while the shell has the terminal. This must not raise the
        // question that SIGINT raises at the command prompt, which the last check of the test
        // confirms.
        game->type("kill -INT $PPID\n");
        game->type(leave);
        ASSERT_TRUE(game->shows("..@.."));
    }
    game->type("C");
    ASSERT_TRUE(game->shows(RESTORED_PROMPT));
    EXPECT_THAT(game->screen(), Not(HasSubstr("Suicide")));
}

// One moment at which the terminal goes away: the keys that lead there, the text that proves
// arrival, and what the save and the score must then hold. The defaults describe a living
// character on level 1.
struct hang_up_scene {
    const char* name = "";
    std::string_view keys{};
    std::string_view shown{};
    std::string_view question{}; ///< on the way there, to be answered with yes
    restore_result left = restore_result::living_character;
    std::string_view cause = SAVED_AT_END_OF_INPUT;
    int depth = 1;

    friend void PrintTo(const hang_up_scene& scene, std::ostream* out) { *out << scene.name; }
};

class HangUp : public Zovarcon, public testing::WithParamInterface<hang_up_scene> {};

TEST_P(HangUp, LeavesTheRightSaveAndOneScore)
{
    const hang_up_scene& scene = GetParam();
    home.stage([] {
        player.misc.hp = player.misc.max_hp = 100;
        player.status.bless_turns = 2; // its end is one message more than the line holds after the stairs
        carry(IRON_SPIKE);
        // With the trap door below, the stairs underfoot and the store above, the keys 2, > and 8
        // each reach their scene in a single step.
        given_object(TRAP_DOOR, STAGED_SQUARE + position{1, 0});
        given_object(DOWN_STAIRCASE, STAGED_SQUARE);
        given_object(GENERAL_STORE_ENTRANCE, STAGED_SQUARE + position{-1, 0});
    });
    ASSERT_TRUE(resume({.prepare = with_variable("SHELL", "/bin/sh")}));
    game->type(scene.keys);
    if (!scene.question.empty()) {
        ASSERT_TRUE(game->answer(scene.question, "y"));
    }
    ASSERT_TRUE(game->shows(scene.shown));

    game->hang_up();
    EXPECT_EQ(game->exit_status(), 0);
    EXPECT_THAT(home.scored_causes(), ElementsAre(scene.cause));
    ASSERT_EQ(home.restore(), scene.left);
    if (scene.left == restore_result::living_character) {
        EXPECT_EQ(dungeon_level, scene.depth);
        const bool in_staged_room = cell_at({30, 90}).terrain == TER_PERMANENT;
        EXPECT_EQ(in_staged_room, scene.depth == 1) << "the map must be that of the depth";
    }
}

// The two scenes at depth 2 stop at a -more- in the middle of the descent, so the save has to hold
// the new level and its map, not the level just left.
const auto HANG_UP_SCENES = std::to_array<hang_up_scene>({
    {.name = "AtTheCommandPrompt", .keys = "6", .shown = ">@"},
    {.name = "InAStore", .keys = "8", .shown = "Gold Remaining"},
    {.name = "InTheInventory", .keys = "i", .shown = "Iron Spike"},
    {.name = "InTheShell", .keys = "!", .shown = "Entering shell"},
    {.name = "OnTheStairs", .keys = ">", .shown = "one-way door. -more-", .depth = 2},
    {.name = "FallingThroughATrapDoor", .keys = "2", .shown = "trap door!  -more-", .depth = 2},
    {.name = "AtTheTombstone",
     .keys = "\x0B",
     .shown = "RIP",
     .question = "really want to quit?",
     .left = restore_result::dead_character,
     .cause = "Quitting"},
});

INSTANTIATE_TEST_SUITE_P(Zovarcon, HangUp, testing::ValuesIn(HANG_UP_SCENES));

} // namespace
} // namespace zovar
