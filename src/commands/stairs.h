#pragma once

namespace zovar {

void go_up();
void go_down();

} // namespace zovar
