#pragma once

#include "zovar/store.h"

namespace zovar {

/// A whole visit to a store.
void store_command_loop(store_id store);

} // namespace zovar
