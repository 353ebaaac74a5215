#pragma once

#include "console/key_decoder.h"
#include "terminal/display.h"

#include <unistd.h>

#include <csignal>
#include <optional>
#include <string>

namespace zovar {

/// SIGWINCH has arrived and has not been dealt with.
inline volatile std::sig_atomic_t terminal_resized = 0;

/// The keys that come in on standard input. It takes no byte before it is needed, so what is typed ahead
/// for a shell reaches that shell.
class keyboard {
public:
    /// The next key or the end of the input; nothing if a signal comes first.
    std::optional<input_event> wait() { return next_event(patience::endless); }

    /// The same, if it has begun to arrive already.
    std::optional<input_event> poll() { return next_event(patience::none); }

private:
    enum class patience : std::uint8_t { none, endless };

    std::optional<input_event> next_event(patience for_a_key);
    std::optional<keystroke> next_keystroke(patience for_a_key);
    void read_byte();

    std::string pending; ///< the start of a keystroke
    bool closed = isatty(STDIN_FILENO) == 0;
};

} // namespace zovar
