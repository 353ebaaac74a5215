#pragma once

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace zovar {

/// Opens a news or help file: the one in the current directory, or else the one beside the program.
std::optional<std::ifstream> open_data_file(std::string_view name);

/// The next line with its line end, or the next `limit` characters of a longer one; nothing at the end.
std::optional<std::string> read_line(std::istream& file, std::size_t limit);

} // namespace zovar
