#pragma once

#include "shell/files/encoding.h"

// The versions with which the save file became what it is.
namespace zovar {

inline constexpr file_version OLDEST_SAVE{5, 0, 14};
inline constexpr file_version SINCE_SAVE_TIME{5, 1, 0};
inline constexpr file_version SINCE_STORES_BEFORE_LEVEL{5, 1, 3};
inline constexpr file_version SINCE_DEATH_CAUSE{5, 2, 0};
inline constexpr file_version SINCE_SCORE{5, 2, 2}; ///< and the creation time, and no gap behind the memory
inline constexpr file_version SINCE_BEEP_AND_COUNTS_OPTIONS{5, 2, 2};
inline constexpr file_version SINCE_HAGGLE_OPTION{5, 5, 3};

} // namespace zovar
