/*
 * Drives the game into sudden endings (no more input, a hang-up, a termination, an interrupt, an
 * arithmetic fault) and judges them by the save file on disk, the causes in the score list or the
 * way the process ends. The end-of-input tests share play_to_the_end, which enters a level, runs
 * an optional first step, plays, saves if input has run out, and then closes the game, in that
 * order. Signals are first raised before the game reads a key, so it has to remember them until it
 * does. Faults run in the child process of a death test, and what they leave behind is read from
 * the disk.
 */
#include "base/signal_flags.h"
#include "character/health.h"
#include "commands/stairs.h"
#include "shell/ending_fixture.h"
#include "shell/turn.h"
#include "terminal/keys.h"
#include "terminal/screen.h"

namespace zovar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EndOfInput : public EndingGame {
protected:
    /// Plays the level with these keys, which are the last ever, and ends the game as the program does.
    void play_to_the_end(std::string_view keys, const std::function<void()>& first = [] {})
    {
        // A handler that types nothing leaves the game without keys for good, and the next read
        // then meets the end of input.
        terminal.when_out_of_keys = [] {};
        // More prompts have to wait for the keys of the script, or input could not end at one of
        // them.
        terminal.acknowledges_more = false;
        EXPECT_TRUE(ends(
            [&] {
                enter_level();
                first();
                // The first step may already have left the level, as going up the stairs does, and
                // then there is nothing left to play on it.
                if (!leave_level)
                    play_level();
                // The count tells an exhausted input from an ending that the player chose.
                if (eof_count != 0)
                    save_at_end_of_input();
                game_over();
            },
            keys));
    }
};

TEST_F(EndOfInput, SavesTheCharacterAtAnyPrompt)
{
    // Input ends at the plain command prompt, or part of the way through a command. Control-K
    // alone stops at the question that a "y" would confirm, so an unanswered question must not
    // kill the character.
    for (const char* const keys : {"", "i", "R12", "\x0b", "Cc"}) {
        start_afresh();
        play_to_the_end(keys);
        EXPECT_TRUE(!save_on_disk().is_dead() && is_playable(save_on_disk())) << keys;
        EXPECT_THAT(scored_causes(), ElementsAre("(end of input: saved)")) << keys;
    }
}

TEST_F(EndOfInput, AHangUpOrATerminationEndsAParalysisAtOnce)
{
    for (const int signal : {SIGHUP, SIGTERM}) {
        start_afresh();
        player.status.paralysed_turns = 1000;
        std::raise(signal);
        play_to_the_end("");
        // One turn of the 1000 passes before the save, so the game neither sits out the paralysis
        // nor cures it.
        EXPECT_EQ(save_on_disk().player.status.paralysed_turns, 999);
    }
}

TEST_F(EndOfInput, OnTheStairsTheNewLevelIsBuiltFirst)
{
    given_object(UP_STAIRCASE, player_position());
    play_to_the_end("", [] {
        // An unread message makes the stairs stop at a more prompt, where input ends in the middle
        // of the change of level.
        show_message("This is still to be read, so that the stairs wait at the prompt.");
        go_up();
    });
    const saved_game save = save_on_disk();
    // The height is compared as well as the depth, because a changed depth number over the old map
    // would not be a playable town.
    EXPECT_EQ(std::tuple(save.level.depth, save.level.height), std::tuple(0, TOWN_HEIGHT));
    EXPECT_TRUE(is_playable(save));
}

TEST_F(EndOfInput, AGameThatWasOverStaysOver)
{
    // The damage kills the character first, and the more prompt then meets the end of input with
    // the game already lost.
    const auto die_at_more = [] {
        hurt_player(1000, "a Kobold");
        show_message("Ouch.");
        acknowledge_message();
    };
    // The end of input comes straight after the death or some keys later. The score list drops the
    // article of "a Kobold", and a winner who quits is listed as having died of old age.
    const struct {
        const char* keys;
        std::function<void()> first;
        const char* cause;
    } cases[] = {
        {"", die_at_more, "Kobold"},
        {"\x0b"
         "y",
         [] {}, "Quitting"},
        {"\x0b"
         "y\r ",
         [] {}, "Quitting"},
        {"\x0b"
         "y",
         [] { has_won = true; }, "Ripe Old Age"},
    };
    for (const auto& test : cases) {
        start_afresh();
        play_to_the_end(test.keys, test.first);
        EXPECT_TRUE(save_on_disk().is_dead()) << test.cause;
        EXPECT_THAT(scored_causes(), ElementsAre(test.cause));
    }
}

TEST_F(EndOfInput, ADeathThatComesAfterItIsKeptForThePlayerToSee)
{
    // The read comes first here, so input has already ended when the blow falls. The character is
    // then saved as living, although with hit points below zero.
    play_to_the_end("", [] {
        read_key();
        hurt_player(1000, "a Kobold");
    });
    EXPECT_TRUE(!save_on_disk().is_dead() && is_playable(save_on_disk()));
    EXPECT_LT(save_on_disk().player.misc.hp, 0);
}

TEST_F(EndOfInput, AnotherCharactersFileIsKeptEvenInsideTheSaveDialogue)
{
    // Control-X opens the save dialogue. The last script breaks off while another file name is
    // being typed.
    for (const char* const keys : {"", "\x18", "\x18  nhalf a na"}) {
        start_afresh();
        write_file(save_path, "somebody else");
        play_to_the_end(keys);
        EXPECT_EQ(file_content(save_path), "somebody else");
        EXPECT_THAT(scored_causes(), ElementsAre("unexpected eof"));
    }
}

TEST_F(EndOfInput, APromptThatNeverGivesUpEndsInOnePanicSave)
{
    int answers = 0;
    const auto insist = [&] {
        // At the end of input a read answers with Escape, so this loop would never stop by itself.
        // The counter starts from zero in each run.
        for (answers = 0; read_key() == ESCAPE;)
            ++answers;
    };
    play_to_the_end("", insist);
    // A hundred reads are answered, and the next one ends the game from within instead of
    // returning.
    EXPECT_EQ(answers, 100);
    EXPECT_TRUE(save_on_disk().from_panic && is_playable(save_on_disk()));
    EXPECT_EQ(save_on_disk().death_cause, "(end of input: panic saved)");
    EXPECT_THAT(scored_causes(), IsEmpty());

    start_afresh();
    // The directory does not exist, so even the panic save fails, and the cause of death says so.
    save_path = "no/such/place";
    play_to_the_end("", insist);
    EXPECT_EQ(death_cause, "panic: unexpected eof");
}

TEST_F(EndOfInput, WithoutACharacterTheProgramJustEnds)
{
    restart();
    catch_signals();
    terminal.when_out_of_keys = [] {};
    EXPECT_TRUE(ends(read_key));
    EXPECT_FALSE(std::filesystem::exists(save_path));
}

using Interrupt = EndingGame;

TEST_F(Interrupt, DeclinedItBringsBackTheMorePromptThatWasShowing)
{
    terminal.acknowledges_more = false;
    // The signal comes before anything is read. It is kept as a request, and the question appears
    // once a key is wanted.
    std::raise(SIGINT);
    run(read_key, "n");
    EXPECT_EQ(said(), "Really commit *Suicide*? [y/n]\n\n");

    std::raise(SIGINT);
    run(
        [] {
            show_message("Look out!");
            acknowledge_message();
        },
        " n");
    // The keys are used up after the "n", so the screen shows the prompt drawn afresh. Its first
    // dash stands in column 1, after a blank, and must be white again.
    EXPECT_EQ(top_line(), " -more-");
    EXPECT_EQ(drawn_screen().rows[MESSAGE_ROW][1].colour, WHITE);
    EXPECT_TRUE(at_more_prompt);
    EXPECT_EQ(signal_state, SIGNALS_ARMED);
}

TEST_F(Interrupt, ConfirmedItEndsTheGameAndNoOtherIsHeeded)
{
    // Each time the keys run out, another interrupt arrives along with an Escape for the prompt
    // that is open. None of these may raise the question again while the game is closing.
    terminal.when_out_of_keys = [this] {
        std::raise(SIGINT);
        terminal.type("\x1b");
    };
    std::raise(SIGINT);
    EXPECT_TRUE(ends(read_key, "y"));
    EXPECT_TRUE(save_on_disk().is_dead());
    EXPECT_THAT(scored_causes(), ElementsAre("Interrupting"));
    EXPECT_NE(signal_state, SIGNALS_ARMED);
}

TEST_F(Interrupt, WithoutACharacterItEndsTheProgramUnasked)
{
    restart();
    catch_signals();
    std::raise(SIGINT);
    EXPECT_TRUE(ends(read_key));
    EXPECT_FALSE(std::filesystem::exists(save_path));
    EXPECT_THAT(scored_causes(), IsEmpty());
}

TEST_F(Interrupt, TheTwelfthUnderAMaskGetsItsWay)
{
    const signal_mask masked;
    // Eleven interrupts under the mask leave no request behind. The twelfth kills the process, so
    // it is raised in the child of a death test.
    for (int count = 0; count < 11; ++count)
        std::raise(SIGINT);
    EXPECT_EQ(interrupt_requested, 0);
    EXPECT_EXIT(std::raise(SIGINT), testing::KilledBySignal(SIGINT), "");
}

using Fault = EndingGame;

TEST_F(Fault, PanicSavesTheLivingAndBuriesTheDead)
{
    EXPECT_EXIT(std::raise(SIGFPE), testing::ExitedWithCode(1), "");
    EXPECT_TRUE(save_on_disk().from_panic && is_playable(save_on_disk()));
    // The number in the cause is that of the signal, since SIGFPE is 8.
    EXPECT_EQ(save_on_disk().death_cause, "(panic save 8)");

    start_afresh();
    // The child process inherits this flag, so the fault finds a character who is already dead,
    // and the file must not bring him back.
    death_flag = true;
    EXPECT_EXIT(std::raise(SIGFPE), testing::ExitedWithCode(1), "");
    EXPECT_TRUE(save_on_disk().is_dead());
    EXPECT_THAT(scored_causes(), IsEmpty());
}

} // namespace
} // namespace zovar
