#pragma once

#include "zovar/store.h"

// The store's screen, which shows its stock a page at a time.
namespace zovar {

inline constexpr int ENTRIES_PER_PAGE = 12;

struct store_visit {
    store_id id = GENERAL_STORE;
    int page_start = 0; ///< the first entry of the page that is shown

    [[nodiscard]] store_rec& store() const { return shops[id]; }

    /// How many entries the page has.
    [[nodiscard]] int page_size() const;
};

/// Clears the screen and draws all of the store's.
void draw_store(store_visit& visit);

/// Turns to the page that holds an entry, and draws it.
void store_stock_page(store_visit& visit, int entry);

void store_gold_line();

/// Writes the menu, and removes what a haggle has left on the screen.
void store_menu_lines();

/// Puts the cursor where the menu waits for a key.
void move_cursor_to_store_menu();

} // namespace zovar
