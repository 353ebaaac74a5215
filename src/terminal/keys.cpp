/*
 * Reads keys from the current display, and passes interrupts and the end of input to the installed
 * handlers.
 */
#include "terminal/keys.h"

#include "base/signal_flags.h"
#include "terminal/screen.h"
#include "zovar/game.h"

namespace zovar {
namespace {

constexpr key_code REPAINT_KEY = control('R');

input_handlers installed;

} // namespace

void set_input_handlers(input_handlers handlers)
{
    installed = handlers;
}

key_code read_key()
{
    repeat_count = 0;
    for (;;) {
        // Served before the refresh, so that whatever the handler draws is shown before the wait.
        serve_interrupt_request();
        refresh_screen();
        const input_event event = current_display().wait_for_key();
        if (event.what == input_event::type::ended) {
            installed.on_end_of_input();
            return ESCAPE;
        }
        if (event.what == input_event::type::interrupt)
            continue;
        if (event.key != REPAINT_KEY)
            return event.key;
        current_display().repaint();
    }
}

void serve_interrupt_request()
{
    if (interrupt_requested == 0)
        return;
    // Lowered before the handler runs, so that a request raised meanwhile is not lost.
    interrupt_requested = 0;
    installed.on_interrupt();
}

void serve_hangup()
{
    if (hangup_received != 0 && eof_count == 0)
        installed.on_end_of_input();
}

bool take_waiting_key()
{
    // The end of input counts as a key here, so it stops a run as well.
    return current_display().poll_key().has_value();
}

bool take_interrupting_key()
{
    return current_display().keys_interrupt() && take_waiting_key();
}

void drop_typed_ahead_keys()
{
    if (!current_display().keys_interrupt())
        return;
    std::optional<input_event> event;
    // Stops at the end of input too, which a display might go on reporting for ever.
    do
        event = current_display().poll_key();
    while (event && event->what == input_event::type::key);
}

} // namespace zovar
