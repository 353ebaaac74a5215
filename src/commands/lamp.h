#pragma once

namespace zovar {

/// Pours a flask of oil into the lantern.
void refill_lamp();

} // namespace zovar
