#pragma once

#include "items/magic_odds.h"
#include "zovar/object.h"

// The magic roll for weapons and armour: a bonus and perhaps a special name, or else perhaps a curse.
namespace zovar {

void roll_ammunition(object_rec& missile, const magic_odds& odds);
void roll_launcher(object_rec& launcher, const magic_odds& odds);
void roll_weapon(object_rec& weapon, const magic_odds& odds);
void roll_digger(object_rec& digger, const magic_odds& odds);
void roll_boots(object_rec& boots, const magic_odds& odds);
void roll_gloves(object_rec& gloves, const magic_odds& odds);
void roll_cloak(object_rec& cloak, const magic_odds& odds);
void roll_helm(object_rec& helm, magic_odds odds);
void roll_armour(object_rec& armour, const magic_odds& odds);

} // namespace zovar
