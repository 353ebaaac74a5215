#pragma once

#include "shell/ending.h"
#include "shell/files/files_fixture.h"
#include "shell/signals.h"

#include <csignal>

namespace zovar {

/// A game that may be played to its very end, with the game's own handlers for signals and the end of input.
class EndingGame : public GameWithFiles {
protected:
    EndingGame() { catch_signals(); }
    ~EndingGame() override
    {
        for (const int signal : {SIGINT, SIGFPE, SIGHUP, SIGTERM, SIGXFSZ})
            std::signal(signal, SIG_DFL);
    }

    void start_afresh()
    {
        GameWithFiles::start_afresh();
        catch_signals();
    }

    /// Runs a routine with these keys, and says whether it has ended the program.
    bool ends(const std::function<void()>& routine, std::string_view keys = {})
    {
        try {
            run(routine, keys);
            return false;
        } catch (const game_exit&) {
            return true;
        }
    }
};

} // namespace zovar
