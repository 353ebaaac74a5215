/*
 * Shares the file paths as mutable globals, which start out empty.
 */
#pragma once

#include <string>

namespace zovar {

inline std::string score_file_path;
inline std::string default_save_name;
inline std::string save_path;

} // namespace zovar
