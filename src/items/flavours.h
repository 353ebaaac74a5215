#pragma once

#include "zovar/object.h"

#include <string_view>

namespace zovar {

/// Deals this game's colours, woods, metals, gems and scroll titles from `flavour_seed`.
void shuffle_flavours();

/// Whether the object is of a sort that looks different in every game.
bool has_flavour(const object_rec& item);

/// Which of its sort's flavours an object has.
int flavour_index(const object_rec& item);

/// Whether an object's flavour, if it has one, is among those that are dealt. A damaged save's may not be.
bool flavour_exists(const object_rec& item);

/// How an object with a flavour looks in this game.
std::string_view flavour_name(const object_rec& item);

/// Whether the player can tell what it is: it has no flavour, a learnt one, or came from a store.
bool flavour_is_known(const object_rec& item);

/// Whether the player has used one like it and learnt nothing. Never so for what came from a store.
bool flavour_is_tried(const object_rec& item);

// These two do nothing to an object without a flavour.
void mark_flavour_known(const object_rec& item);
void mark_flavour_tried(const object_rec& item);

/// Identifies this one object: its bonuses, special name and charges show from now on.
void make_fully_known(object_rec& item);

} // namespace zovar
