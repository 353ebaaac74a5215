#pragma once

namespace zovar {

/// Builds the town on the empty grid. Its streets are the same on every visit; its people and wares are not.
void build_town_level();

} // namespace zovar
