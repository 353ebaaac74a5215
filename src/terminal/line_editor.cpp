/*
 * Lets the player type a line into a field of the screen: edit_line redraws the whole field before
 * each key, so the text typed so far is the only state and no key has to repair the screen, and
 * ask_line turns an ESC into an empty optional.
 */
#include "terminal/line_editor.h"

#include "base/text.h"
#include "terminal/keys.h"
#include "terminal/screen.h"

#include <algorithm>

namespace zovar {

typed_line edit_line(position field, int width, empty_erase on_empty)
{
    // Cut off at the right edge of the screen and never negative. The text never grows beyond it,
    // or the length of the padding below would wrap around.
    const auto room = static_cast<std::size_t>(std::max(std::min(width, SCREEN_COLS - field.col), 0));
    std::string text;
    for (;;) {
        move_cursor(field);
        write_at_cursor(text + std::string(room - text.size(), ' '));
        // Puts the cursor back behind the text, since writing the padding has carried it to the
        // end of the field.
        move_cursor({field.row, field.col + static_cast<int>(text.size())});

        const key_code key = read_key();
        if (key == ESCAPE)
            return {.text = text, .escaped = true};
        if (is_enter(key))
            return {.text = std::string(without_trailing_blanks(text))};

        if (is_erase(key) && text.empty()) {
            if (on_empty == empty_erase::refused)
                ring_bell();
        } else if (is_erase(key)) {
            text.pop_back();
        } else if (is_printable(key) && text.size() < room) {
            text += static_cast<char>(key);
        } else {
            ring_bell();
        }
    }
}

std::optional<std::string> ask_line(position field, int width, empty_erase on_empty)
{
    typed_line line = edit_line(field, width, on_empty);
    if (line.escaped)
        return std::nullopt;
    return std::move(line.text);
}

} // namespace zovar
