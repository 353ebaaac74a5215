#pragma once

namespace zovar {

void throw_or_fire();

} // namespace zovar
