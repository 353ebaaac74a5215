#include "shell/signals.h"

#include "base/format.h"
#include "base/signal_flags.h"
#include "dungeon/level_setup.h"
#include "level/activity.h"
#include "shell/ending.h"
#include "shell/files/save_file.h"
#include "shell/turn.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "zovar/game.h"

#include <algorithm>
#include <utility>

namespace zovar {
namespace {

/// A prompt that has asked this often without an answer will never give up by itself.
constexpr int MOST_FAILED_READS = 100;

/// After so many that had to be passed over, a signal gets its way, so that a stuck game can be ended.
constexpr int MOST_SIGNALS_PASSED_OVER = 10;

std::atomic<int> signal_reentries = 0;

/// Without SA_RESTART, so that a signal ends the wait for a key.
void handle(int signal, void (*handler)(int))
{
    struct sigaction action{};
    action.sa_handler = handler;
    sigaction(signal, &action, nullptr);
}

/// Ends the play and saves the character with their level. One who was killed after the input had ended is
/// saved like that too, so that the player learns of it on coming back.
void rescue_character(std::string_view cause, std::string_view cause_if_lost)
{
    begin_ending();
    death_flag = false;
    if (leave_level || game_turn == NO_GAME_IN_PLAY) { // the map at hand is not that of this depth
        prepare_level();
        enter_level();
        game_turn = std::max(game_turn, 0);
    }
    death_cause = cause;
    if (!last_save())
        death_cause = cause_if_lost;
    death_flag = true;
}

bool character_is_in_play()
{
    return character_ready && !game_saved;
}

void on_end_of_input()
{
    if (death_flag && eof_count == 0) // the game was over first, and stays so
        begin_ending();
    ++eof_count;
    message_pending = false;
    if (game_ending)
        return;
    if (!character_is_in_play())
        game_over();

    interrupt_activity();
    if (eof_count > MOST_FAILED_READS) {
        from_panic_save = true;
        rescue_character("(end of input: panic saved)", "panic: unexpected eof");
        game_over();
    }
}

void signal_catcher(int signal);

/// Asks whether the interrupt was meant. If not, whatever was waiting for a key goes on waiting.
bool interrupt_is_meant()
{
    const bool more_was_showing = std::exchange(at_more_prompt, false);
    if (ask_yes_no("Really commit *Suicide*?"))
        return true;

    if (game_turn > 0)
        interrupt_activity();
    erase_line({MESSAGE_ROW, 0});
    if (more_was_showing)
        write_more_prompt(0);
    at_more_prompt = more_was_showing;
    refresh_screen();
    return false;
}

void on_interrupt()
{
    if (signal_state != SIGNALS_ARMED)
        return;
    const signal_mask masked;
    if (death_flag)
        handle(SIGINT, SIG_IGN);
    else if (!character_is_in_play())
        death_cause = "Abortion";
    else if (interrupt_is_meant())
        death_cause = "Interrupting";
    else
        return handle(SIGINT, signal_catcher);

    begin_ending();
    death_flag = true;
    show_prompt("Interrupt!");
    refresh_screen();
    game_over();
}

/// A fault cannot be returned to, nor unwound from, so the program ends right here in its handler.
[[noreturn]] void on_fault(int signal)
{
    begin_ending();
    replace_line("OH NO!!!!!!  A gruesome software bug LEAPS out at you. There is NO defense!",
                 {LAST_ROW, 0});
    if (character_is_in_play() && !death_flag) {
        from_panic_save = true;
        show_prompt("Your guardian angel is trying to save you.");
        rescue_character(format_text("(panic save %d)", signal), "software bug");
    } else {
        death_flag = true;
        create_save_file();
    }
    refresh_screen();
    current_display().close();
    std::_Exit(EXIT_FAILURE);
}

void signal_catcher(int signal)
{
    if (signal_state != SIGNALS_ARMED || (signal == SIGINT && interrupt_requested != 0)) {
        if (++signal_reentries > MOST_SIGNALS_PASSED_OVER)
            handle(signal, SIG_DFL);
    } else if (signal == SIGINT) {
        interrupt_requested = 1;
    } else {
        on_fault(signal);
    }
}

} // namespace

void catch_signals()
{
    signal_state = SIGNALS_ARMED;
    signal_reentries = 0;
    game_ending = last_save_tried = false;
    set_input_handlers({.on_end_of_input = on_end_of_input, .on_interrupt = on_interrupt});

    handle(SIGINT, signal_catcher);
    handle(SIGFPE, signal_catcher);
    for (const int signal : {SIGHUP, SIGTERM})
        handle(signal, [](int) { hangup_received = 1; });
    // A file that may grow no further, or a pipe that nobody reads, is a failed write and not the end.
    for (const int signal : {SIGXFSZ, SIGPIPE})
        handle(signal, [](int) {});
}

void save_at_end_of_input()
{
    if (!game_ending)
        rescue_character("(end of input: saved)", "unexpected eof");
}

} // namespace zovar
