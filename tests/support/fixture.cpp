/*
 * Stages a game for a test and drives it from scripted keys. Starting afresh resets the globals
 * before it attaches a new display, and a Game then adds a seed, a character and a room. Routines
 * go through run, which play uses for whole turns, while the two functions at the end steer or
 * measure the random generator.
 */
#include "support/fixture.h"

#include "shell/turn.h"
#include "support/fresh_state.h"
#include "terminal/messages.h"
#include "terminal/screen.h"

#include <stdexcept>
#include <utility>

namespace zovar {

void Terminal::start_afresh()
{
    reset_game_state();
    terminal = {};
    attach_display(terminal);
}

bool Terminal::run(const std::function<void()>& routine, std::string_view keys)
{
    // As before every command, what was said earlier counts as read.
    message_pending = at_more_prompt = command_free = false;
    wipe_line({MESSAGE_ROW, 0});
    terminal.top_lines.clear();
    terminal.keys.clear();
    terminal.type(keys);
    try {
        routine();
        return true;
    } catch (const out_of_keys&) {
        return false;
    }
}

std::string Terminal::said() const
{
    std::string text;
    for (const std::string& line : terminal.top_lines)
        text += line + '\n';
    // The line now on the screen is added last, because top_lines holds only those that stood
    // there at a wait for a key.
    return text + top_line();
}

void Game::start_afresh()
{
    Terminal::start_afresh();
    // Seeding comes before the staging, so that any draws made there are the same in every test.
    set_rng_seed(20'240'229);
    given_character();
    given_room(9, 21, {5, 11});
}

int Game::play(std::string_view keys)
{
    const std::int32_t first_turn = game_turn;
    run(
        [] {
            for (;;) {
                player_acts();
                finish_turn();
                // This comes before advance_world, so the world does not move on once the level is
                // left or the input has ended.
                if (leave_level || eof_count != 0)
                    return;
                advance_world();
            }
        },
        keys);
    return game_turn - first_turn;
}

void given_luck(const std::function<bool()>& draws_pass)
{
    for (int attempt = 0; attempt < 10'000'000; ++attempt) {
        const std::int32_t candidate = rng_state;
        const bool passed = draws_pass();
        // The trial draws are undone, so on success the routine under test meets the very draws
        // that passed.
        rng_state = candidate;
        if (passed)
            return;
        rng_step();
    }
    throw std::logic_error("no seed gives these draws");
}

int draws_made_by(const std::function<void()>& routine)
{
    const std::int32_t before = rng_state;
    routine();
    // Goes back to the start and steps until the end state is met again, which leaves the
    // generator where the routine left it. The routine must only step the generator, not reseed
    // it.
    const std::int32_t after = std::exchange(rng_state, before);
    int draws = 0;
    for (; rng_state != after; ++draws)
        rng_step();
    return draws;
}

} // namespace zovar
