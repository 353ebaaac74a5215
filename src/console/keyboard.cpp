/*
 * Turns the bytes on standard input into key events. Bytes gather in pending until first_keystroke
 * can tell where a keystroke ends, or until a delay runs out; next_event then removes them and
 * skips keystrokes without a key. For ESC [ A, the first two bytes decide nothing, and the third
 * completes a sequence of length 3 that gives '8'.
 */
#include "console/keyboard.h"

#include "base/signal_flags.h"
#include "console/signal_scopes.h"
#include "terminal/keys.h"

#include <poll.h>

#include <cerrno>
#include <chrono>

namespace zovar {
namespace {

using namespace std::chrono_literals;

/// An ESC that nothing follows within this time is the key itself.
constexpr auto ESCAPE_DELAY = 20ms;

/// Once a sequence has plainly begun, nobody is kept waiting, and a slow line gets longer to finish it.
constexpr auto SEQUENCE_DELAY = 200ms;

bool input_comes_within(std::chrono::milliseconds delay)
{
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    int ready = 0;
    do
        ready = poll(&input, 1, static_cast<int>(delay.count()));
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

bool input_comes_before_a_signal()
{
    // The signals are held before the flags are read, so one that arrives after the look stays
    // pending and ends ppoll at once.
    const held_signals held{SIGINT, SIGHUP, SIGTERM, SIGWINCH};
    if (interrupt_requested != 0 || hangup_received != 0 || terminal_resized != 0)
        return false;
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    return ppoll(&input, 1, nullptr, held.mask_before()) > 0;
}

} // namespace

std::optional<input_event> keyboard::next_event(patience for_a_key)
{
    while (const std::optional<keystroke> stroke = next_keystroke(for_a_key)) {
        pending.erase(0, stroke->length);
        if (stroke->key)
            return input_event{.key = *stroke->key};
    }
    // Reached when no keystroke is to be had; the end of the input is told apart here from a mere
    // signal or an empty line.
    if (closed || hangup_received != 0)
        return input_event{.what = input_event::type::ended};
    return std::nullopt;
}

std::optional<keystroke> keyboard::next_keystroke(patience for_a_key)
{
    while (!closed && hangup_received == 0) {
        if (const std::optional<keystroke> stroke = first_keystroke(pending))
            return stroke;

        // With nothing pending, only the endless wait sleeps. Once a key has begun, even poll
        // waits out the delays below for the rest of it.
        if (pending.empty()) {
            if (!(for_a_key == patience::endless ? input_comes_before_a_signal() : input_comes_within(0ms)))
                break;
        } else if (pending.size() == 1) {
            if (!input_comes_within(ESCAPE_DELAY))
                return keystroke{1, ESCAPE};
        } else if (!input_comes_within(SEQUENCE_DELAY)) {
            // An unfinished sequence is dropped whole, so that its bytes are not taken for
            // commands.
            return keystroke{pending.size(), std::nullopt};
        }
        read_byte();
    }
    return std::nullopt;
}

void keyboard::read_byte()
{
    char byte = 0;
    // A count of 0 is the end of the input, which is final. After EINTR or EAGAIN the caller's
    // loop simply tries again.
    const ssize_t count = read(STDIN_FILENO, &byte, 1);
    if (count == 1)
        pending += byte;
    else if (count == 0 || (errno != EINTR && errno != EAGAIN))
        closed = true;
}

} // namespace zovar
