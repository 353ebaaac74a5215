#pragma once

#include "terminal/display.h"

namespace zovar {

/// The inventory command, entered with one of its keys (i, e, w, t, d, x) or with `pending_item_cmd`.
void item_screen_loop(key_code key);

} // namespace zovar
