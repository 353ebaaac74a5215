#pragma once

#include "zovar/inventory.h"
#include "zovar/level.h"
#include "zovar/player.h"

#include <initializer_list>
#include <string_view>

namespace zovar {

// Sets a scene without playing up to it, and without drawing a random number.

/// A Human with every score at 12 and nothing carried, fed and in good health, in a game that has begun.
/// Each level gives ten hit points, and one whose class has spells knows none yet.
void given_character(class_id profession = WARRIOR, int level = 1);

/// Sets an ability, and all that follows from it.
void given_score(ability which, int score);

/// Builds a level of depth 1 with this picture in its top left corner, and enters it.
///
///     .  lit floor     ,  dark corridor    @  the player, on lit floor   a  the player, in a dark corridor
///     #  granite       %  magma            *  quartz                     X  permanent wall
///     +  closed door   '  open door        S  secret door                :  rubble       < >  stairs
///
/// All else is permanent wall, but for a sealed room in the far corner where new creatures can appear.
void given_picture(std::initializer_list<std::string_view> rows);

template <typename... Rows>
void given_map(Rows... rows)
{
    given_picture({rows...});
}

/// A lit room of so many floor squares, from {1, 1} on, with the player in it.
void given_room(int height, int width, position start);

/// Stocks the stores, builds a level of this depth as the game would, and enters it. This one does draw.
void given_real_level(int depth);

/// The catalogue row of the creature with this name.
int creature_named(std::string_view name);

/// Puts a creature on a square, awake and with all the hit points that its dice allow.
monster_rec& given_creature(std::string_view name, position at);

object_rec& given_object(object_id kind, position at);

/// Puts so many of a kind into the pack. The record is valid until the pack next changes.
object_rec& carry(object_id kind, int count = 1);

/// Puts an item into an empty equipment slot, with all its effects.
object_rec& wear(const object_rec& item, int slot);
object_rec& wear(object_id kind, int slot);

} // namespace zovar
