#pragma once

namespace zovar {

void edit_inscription();

} // namespace zovar
