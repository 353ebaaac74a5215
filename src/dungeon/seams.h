#pragma once

namespace zovar {

/// Runs seams of magma and quartz through the granite, with treasure in them here and there.
void lay_mineral_seams();

} // namespace zovar
