#pragma once

#include <cstdint>

namespace zovar {

/// The points of the character in play.
std::int32_t final_score();

/// Makes sure that the score file exists and can be written, without changing it.
bool score_file_is_usable();

/// Enters this game in the score file, if it may be.
void record_high_score();

void list_high_scores();

} // namespace zovar
