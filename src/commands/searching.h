#pragma once

namespace zovar {

/// Searches the squares around the player for traps and secret doors.
void look_for_hidden();

/// What is left of a skill that needs good eyes and a clear head: a tenth for each that is missing.
int hampered(int skill);

void toggle_search_mode();

} // namespace zovar
