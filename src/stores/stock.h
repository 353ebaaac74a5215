#pragma once

namespace zovar {

/// Gives each store an owner and empty shelves.
void hire_store_owners();

/// A day's trade: every store sells some of its stock and gets in more.
void daily_store_turnover();

} // namespace zovar
