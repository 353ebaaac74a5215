#pragma once

namespace zovar {

/// Lists the options over the top of the screen and lets the player set them.
void options_screen();

} // namespace zovar
