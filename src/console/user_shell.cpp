#include "console/user_shell.h"

#include "base/signal_flags.h"
#include "console/signal_scopes.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace zovar {
namespace {

constexpr const char* STANDARD_SHELL = "/bin/sh";

std::optional<pid_t> start_program(std::string name)
{
    // What the game ignores, the shell and its commands must not.
    const sigset_t heeded = signal_set({SIGINT, SIGQUIT});
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &heeded);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    const std::array<char*, 2> arguments{name.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, name.c_str(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? std::optional(child) : std::nullopt;
}

std::optional<pid_t> start_shell()
{
    const char* const chosen = std::getenv("SHELL");
    const std::optional<pid_t> shell = chosen != nullptr ? start_program(chosen) : std::nullopt;
    return shell ? shell : start_program(STANDARD_SHELL);
}

/// A hang-up is passed on and ends the wait, since the character must be saved whatever the shell does.
void wait_for_exit(pid_t shell)
{
    const scoped_handler wake_up(SIGCHLD, [](int) {});
    const held_signals held{SIGCHLD, SIGHUP, SIGTERM};
    while (waitpid(shell, nullptr, WNOHANG) == 0) {
        if (hangup_received != 0) {
            kill(shell, SIGHUP);
            return;
        }
        sigsuspend(held.mask_before());
    }
}

/// A shell that was killed has not handed the terminal back.
void return_to_foreground()
{
    const held_signals held{SIGTTOU};
    tcsetpgrp(STDIN_FILENO, getpgrp());
}

} // namespace

void run_user_shell()
{
    const scoped_handler no_interrupt(SIGINT, SIG_IGN);
    const scoped_handler no_quit(SIGQUIT, SIG_IGN);
    if (const std::optional<pid_t> shell = start_shell()) {
        wait_for_exit(*shell);
        return_to_foreground();
    }
}

} // namespace zovar
