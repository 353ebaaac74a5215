#pragma once

#include "base/format.h"
#include "zovar/fixed_text.h"
#include "zovar/position.h"

#include <array>
#include <cstdint>
#include <string_view>

// The top row of the screen. A message stays there until the player has had the chance to read it.
namespace zovar {

inline constexpr int HISTORY_LINES = 22;

using message_line = fixed_text<79>;

/// The latest messages, as a ring whose newest line is `message_last`.
inline std::array<message_line, HISTORY_LINES> message_history;
inline std::int16_t message_last = 0;

inline bool message_pending = false; ///< a message is standing that has not been acknowledged
inline bool at_more_prompt = false;  ///< " -more-" is waiting for its key

/// Writes " -more-" on the message line from a column. It goes straight onto the row, so it may reach the
/// last column, and it takes the plain white that a written text leaves behind, not the text's bold.
void write_more_prompt(int col);

/// Shows a message: behind the one standing if both fit, or else after " -more-". It ends any repeat count.
void show_message(std::string_view text);

/// The same with a printf format.
template <typename First, typename... Rest>
void show_message(std::string_view format, const First& first, const Rest&... rest)
{
    show_message(format_text(format, first, rest...));
}

/// Shows a message and lets a repeated command go on trying.
void show_message_and_repeat(std::string_view text);

/// Says why a command cannot be carried out, and lets it take no game time.
void refuse_command(std::string_view reason);

/// Has the player acknowledge a standing message, and clears the message line.
void acknowledge_message();

/// Blanks a row from a column on; on the message line, once a standing message is acknowledged.
void erase_line(position from);

/// Erases a row from a column on and writes the text there.
void replace_line(std::string_view text, position at);

/// Puts a text on the message line that is no message: it needs no acknowledging and is not kept.
void show_prompt(std::string_view text);

/// Blanks the whole screen, once a standing message is acknowledged.
void clear_screen();

/// The line of the history that is so many older than the newest.
std::string_view recent_message(int age);

} // namespace zovar
