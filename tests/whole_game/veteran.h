#pragma once

#include "whole_game/chance.h"
#include "zovar/player.h"

namespace zovar {

/// Makes a character who has come some way, with gear and supplies from that depth, and puts them there.
void given_veteran(class_id profession, int depth, chance& luck);

/// Tops up the pack with what the dungeon offers at any depth.
void restock_pack(chance& luck);

} // namespace zovar
