#pragma once

#include "commands/store_page.h"

namespace zovar {

// One purchase or sale each, from choosing the item to the money changing hands.
void buy_dialog(store_visit& visit);
void sell_dialog(store_visit& visit);

} // namespace zovar
