#pragma once

namespace zovar {

/// Makes sure that the score file exists and can be written, without changing it.
bool score_file_is_usable();

/// Enters this game in the score file, if it may be.
void record_high_score();

void list_high_scores();

} // namespace zovar
