#pragma once

namespace zovar {

void eat();

} // namespace zovar
