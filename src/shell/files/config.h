#pragma once

namespace zovar {

/// Reads ZOVAR.CNF from the current directory or from along PATH. Problems are warnings on standard error.
void read_config();

} // namespace zovar
