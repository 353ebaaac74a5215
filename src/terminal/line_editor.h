#pragma once

#include "zovar/position.h"

#include <optional>
#include <string>

namespace zovar {

/// What Backspace or Delete does before anything is typed: some fields let it pass, others refuse it as they
/// refuse any key that they do not take.
enum class empty_erase { ignored, refused };

struct typed_line {
    std::string text;
    bool escaped = false; ///< ended with ESC and not with Return
};

/// Blanks a field of the screen and lets the player type into it. Return drops trailing blanks.
typed_line edit_line(position field, int width, empty_erase on_empty);

/// The same where ESC cancels.
std::optional<std::string> ask_line(position field, int width, empty_erase on_empty);

} // namespace zovar
