#pragma once

#include "base/random.h"
#include "support/scripted_display.h"
#include "support/staging.h"
#include "zovar/game.h"
#include "zovar/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace zovar {

using testing::HasSubstr;
using testing::Not;

/// A program that has just started, on a scripted display: no character and no level.
class Terminal : public testing::Test {
protected:
    Terminal() { start_afresh(); }

    /// Goes back to the start, for the next row of a table of cases.
    void start_afresh();

    /// Runs a routine with these keys typed at its prompts. If it asks for more, it is abandoned there, with
    /// the screen as the player would see it. Says whether it came to its end.
    bool run(const std::function<void()>& routine, std::string_view keys = {});

    /// The message line as it stands.
    static std::string top_line() { return screen_line(0); }

    /// All that has stood on the message line since the last `run` or `play` began, a line each.
    [[nodiscard]] std::string said() const;

    scripted_display terminal;
};

/// A first-level Warrior, alone in the middle of a lit room of 9 by 21 squares, at {5, 11}.
class Game : public Terminal {
protected:
    Game() { start_afresh(); }

    void start_afresh();

    /// Plays turns with these keys, until the game waits for another key or the level is left.
    /// Returns how many turns have passed.
    int play(std::string_view keys);
};

/// Seeds the generator so that the next draws pass a test, which makes them in the way the rule will.
void given_luck(const std::function<bool()>& draws_pass);

/// How many random numbers a routine draws.
int draws_made_by(const std::function<void()>& routine);

} // namespace zovar
