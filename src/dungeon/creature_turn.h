#pragma once

namespace zovar {

/// Gives every creature its moves for this game turn.
void move_all_creatures();

} // namespace zovar
