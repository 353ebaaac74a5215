#pragma once

#include <cstdint>

namespace zovar {

// One field of the status line each, written or blanked as the character now is.
void status_hunger();
void status_activity();
void status_speed();
void status_depth();

/// The field of `ST_BLIND`, `ST_CONFUSED`, `ST_AFRAID` or `ST_POISONED`.
void status_affliction(std::uint32_t state);

/// Also clears `ST_REDRAW_STUDY`.
void status_study();

/// The whole status line but for the depth.
void draw_status_line();

} // namespace zovar
