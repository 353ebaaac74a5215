#pragma once

#include <optional>
#include <string>

namespace zovar {

/// What must hold between any two commands, of the level and of what the character carries.
/// Returns the first thing that is wrong, in words, or nothing.
std::optional<std::string> broken_invariant();

} // namespace zovar
