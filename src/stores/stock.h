#pragma once

#include "zovar/store.h"

#include <cstdint>
#include <optional>

namespace zovar {

/// Gives each store an owner and empty shelves.
void hire_store_owners();

/// A day's trade: every store sells some of its stock and gets in more.
void daily_store_turnover();

/// Whether there is a free entry, or a stack that the object can join.
bool store_has_room(const store_rec& store, const object_rec& item);

/// Shelves an object for which there is room, and says in which entry. A worthless one is thrown away.
std::optional<int> stock_add(store_rec& store, const object_rec& item);

enum class stock_share : std::uint8_t { one, random_part };

/// Takes some of an entry off the shelf; of a stack that counts as one unit, all.
void stock_remove(store_rec& store, int entry, stock_share share);

} // namespace zovar
