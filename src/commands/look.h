#pragma once

namespace zovar {

/// Describes, one by one, what can be seen in a direction or all around.
void look_scan();

} // namespace zovar
