#pragma once

#include <string_view>

namespace zovar {

/// What to tell a player who cannot read, for the two reasons that depend on what is read.
struct reading_excuses {
    std::string_view blind = "You can't see to read your spell book!";
    std::string_view confused = "You are too confused.";
};

/// Whether the character has sight, light and wits to read by; if not, says why.
bool can_read(const reading_excuses& excuses = {});

} // namespace zovar
