#pragma once

#include <string>

namespace zovar {

/// Writes the character sheet to a text file. If that fails, it says so and returns false.
bool write_character_sheet(const std::string& path);

} // namespace zovar
