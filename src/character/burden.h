#pragma once

namespace zovar {

/// The weight that can be carried at full speed, in tenths of a pound.
int carrying_capacity();

/// The speed that a load of this weight costs.
int slowdown_for_weight(int weight);

/// Applies, and reports, any change in how heavy weapon and load are.
void burden_check();

} // namespace zovar
