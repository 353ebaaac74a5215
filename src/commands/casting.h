#pragma once

namespace zovar {

void cast_magic();
void recite_prayer();

} // namespace zovar
