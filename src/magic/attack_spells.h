#pragma once

#include "zovar/position.h"

namespace zovar {

// The bolts and balls that are the same from a wand as from a book.

void magic_missile(direction way);
void lightning_bolt(direction way);
void frost_bolt(direction way);
void fire_bolt(direction way);
void stinking_cloud(direction way);
void fire_ball(direction way);

} // namespace zovar
