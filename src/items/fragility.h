#pragma once

#include "zovar/object.h"

namespace zovar {

/// Says whether an element destroys an object.
using item_test = bool (*)(const object_rec&);

bool item_hurt_by_nothing(const object_rec& item);
bool item_hurt_by_gas(const object_rec& item);
bool item_hurt_by_fire(const object_rec& item);
bool item_hurt_by_frost(const object_rec& item);
bool item_hurt_by_acid(const object_rec& item);
bool item_hurt_by_lightning(const object_rec& item);

// What lies on the floor has no pack to shield it.
bool floor_item_hurt_by_acid(const object_rec& item);
bool floor_item_hurt_by_fire(const object_rec& item);

/// Each stack that the element hurts loses one on a roll of 1 to 100 below `percent`. Says how many did.
int ruin_pack_items(item_test hurt_by, int percent);

} // namespace zovar
