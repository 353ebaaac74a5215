#pragma once

#include "zovar/position.h"

#include <optional>
#include <string>

namespace zovar {

struct typed_line {
    std::string text;
    bool escaped = false; ///< ended with ESC and not with Return
};

/// Blanks a field of the screen and lets the player type into it. Return drops trailing blanks.
typed_line edit_line(position field, int width);

/// The same where ESC cancels.
std::optional<std::string> ask_line(position field, int width);

} // namespace zovar
