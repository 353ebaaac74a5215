/*
 * Draws the parts of a store's screen: title, stock page, gold and menu. The parts have rows of
 * their own, so a trade can refresh the stock or the gold without a full redraw.
 * `visit.page_start` ties the pages together: `store_stock_page` sets it, and `page_size` and the
 * drawing of entries count from it.
 */
#include "commands/store_page.h"

#include "base/format.h"
#include "base/text.h"
#include "catalogue/stores.h"
#include "items/naming.h"
#include "items/pack.h"
#include "stores/haggling.h"
#include "stores/prices.h"
#include "terminal/messages.h"
#include "terminal/screen.h"

#include <algorithm>

namespace zovar {
namespace {

constexpr int TITLE_ROW = 3;
constexpr int HEADING_ROW = 4;
constexpr int FIRST_ENTRY_ROW = 5;
// Row 17, right below the twelve entries and above the gold.
constexpr int CONTINUED_ROW = FIRST_ENTRY_ROW + ENTRIES_PER_PAGE;
constexpr int GOLD_ROW = 18;
constexpr int MENU_ROW = 20;
constexpr int PRICE_COL = 59;

void draw_entry(const store_item& entry, int line)
{
    const int row = FIRST_ENTRY_ROW + line;
    write_at(format_text("%c) %s", menu_letter(line), objdes(one_of(entry.item))), {row, 0});
    // Replaces the rest of the row from the price column, which cuts off a name that runs that
    // far.
    replace_line(format_text("%9d%s", shelf_price(entry), has_fixed_price(entry) ? " [Fixed]" : ""),
                 {row, PRICE_COL});
}

} // namespace

int store_visit::page_size() const
{
    // The last page may be short: with 15 in stock and a page that starts at 12, it is 3.
    return std::min(store().stock_count - page_start, ENTRIES_PER_PAGE);
}

void draw_store(store_visit& visit)
{
    clear_screen();
    write_at(owner_of(visit.store()).title_line, {TITLE_ROW, 9});
    write_at("Item", {HEADING_ROW, 3});
    write_at("Asking Price", {HEADING_ROW, PRICE_COL + 1});
    store_gold_line();
    store_menu_lines();
    store_stock_page(visit, visit.page_start);
}

void store_stock_page(store_visit& visit, int entry)
{
    const store_rec& store = visit.store();
    // Integer division rounds down to the start of a page, so entry 14 gives 12. This must come
    // before the loop, where `page_size` depends on it.
    visit.page_start = entry / ENTRIES_PER_PAGE * ENTRIES_PER_PAGE;
    for (int line = 0; line < ENTRIES_PER_PAGE; ++line) {
        // Rows past the end of the page are erased too, or a shorter page would leave old entries
        // below it.
        erase_line({FIRST_ENTRY_ROW + line, 0});
        if (line < visit.page_size())
            draw_entry(store.stock[visit.page_start + line], line);
    }
    replace_line(store.stock_count > ENTRIES_PER_PAGE ? "- cont. -" : "", {CONTINUED_ROW, PRICE_COL + 1});
}

void store_gold_line()
{
    replace_line(format_text("Gold Remaining : %d", player.misc.gold), {GOLD_ROW, 17});
}

void store_menu_lines()
{
    erase_line({HAGGLE_ROW, 0});
    wipe_from_row(MENU_ROW);
    write_at("You may:", {MENU_ROW, 0});
    write_at(" p) Purchase an item.           b) Browse store's inventory.", {MENU_ROW + 1, 0});
    write_at(" s) Sell an item.               i/e/t/w/x) Inventory/Equipment Lists.", {MENU_ROW + 2, 0});
    write_at("ESC) Exit from Building.        ^R) Redraw the screen.", {MENU_ROW + 3, 0});
}

void move_cursor_to_store_menu()
{
    move_cursor({MENU_ROW, 9});
}

} // namespace zovar
