/*
 * Answers the game's waits for a key from two queues and reads the drawn screen back as text. Keys
 * typed ahead can be polled, while scripted ones are given only to a wait.
 */
#include "support/scripted_display.h"

#include "base/signal_flags.h"
#include "base/text.h"
#include "terminal/messages.h"
#include "terminal/screen.h"

namespace zovar {
namespace {

input_event take_first(std::deque<key_code>& queue)
{
    const input_event event{.key = queue.front()};
    queue.pop_front();
    return event;
}

} // namespace

input_event scripted_display::wait_for_key()
{
    // Noted before any answer, so a message dismissed at a " -more-" is still kept.
    top_lines.push_back(screen_line(MESSAGE_ROW));
    if (!typed_ahead.empty())
        return take_first(typed_ahead);
    if (acknowledges_more && at_more_prompt)
        return {.key = ' '};
    // The hook may throw, add keys or request an interrupt, so both are looked at again
    // afterwards.
    if (keys.empty())
        when_out_of_keys();
    // An interrupt goes ahead of the scripted keys, which stay in the queue.
    if (interrupt_requested != 0)
        return {.what = input_event::type::interrupt};
    if (keys.empty())
        return {.what = input_event::type::ended};
    return take_first(keys);
}

std::optional<input_event> scripted_display::poll_key()
{
    if (typed_ahead.empty())
        return std::nullopt;
    return take_first(typed_ahead);
}

std::string screen_line(int row)
{
    std::string line;
    for (const screen_cell cell : drawn_screen().rows[row])
        line += static_cast<char>(cell.glyph);
    return std::string(without_trailing_blanks(line));
}

std::string screen_text()
{
    std::string text;
    for (int row = 0; row < SCREEN_ROWS; ++row)
        text += screen_line(row) + '\n';
    return text;
}

} // namespace zovar
