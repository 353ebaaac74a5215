#pragma once

namespace zovar {

/// Reads a scroll.
void scroll();

} // namespace zovar
