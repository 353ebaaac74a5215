/*
 * Runs a visit to a store, from the door to the return to the map. The loop reads one key at a
 * time and hands it to trading, browsing or the inventory screens, which share one `store_visit`
 * and so agree on the page shown. The visit ends on Escape or when the store locks.
 */
#include "commands/store_screen.h"

#include "commands/inventory.h"
#include "commands/store_page.h"
#include "commands/store_trade.h"
#include "stores/keeper.h"
#include "terminal/keys.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "view/sidebar.h"
#include "zovar/game.h"
#include "zovar/player.h"

namespace zovar {
namespace {

// Turns between entry 0 and entry 12; a stock that fits on one page leaves nothing to turn to.
void browse(store_visit& visit)
{
    if (visit.page_start > 0)
        store_stock_page(visit, 0);
    else if (visit.store().stock_count > ENTRIES_PER_PAGE)
        store_stock_page(visit, ENTRIES_PER_PAGE);
    else
        show_message("Entire inventory is shown.");
}

/// No time passes in a store, so an inventory command that would wait for the next turn goes on at once.
void use_inventory(store_visit& visit, key_code key)
{
    // Wearing or taking off an item may change charisma. If the score differs afterwards, the page
    // is drawn again with its prices worked out anew.
    const int charisma = effective_score(CHR);
    item_screen_loop(key);
    while (pending_item_cmd != 0)
        item_screen_loop(pending_item_cmd);
    if (effective_score(CHR) != charisma)
        store_stock_page(visit, visit.page_start);
    command_free = false;
}

key_code ask_store_command()
{
    move_cursor_to_store_menu();
    message_pending = false;
    const key_code key = read_key();
    // The line is wiped only after the key, so the last command's message can be read while the
    // menu waits.
    erase_line({MESSAGE_ROW, 0});
    return key;
}

void run_store_command(store_visit& visit, key_code key)
{
    constexpr std::string_view INVENTORY_KEYS = "ietwxIETWX";
    if (key == 'p')
        buy_dialog(visit);
    else if (key == 's')
        sell_dialog(visit);
    else if (key == 'b')
        browse(visit);
    else if (INVENTORY_KEYS.find(static_cast<char>(key)) != std::string_view::npos)
        use_inventory(visit, key);
    else
        ring_bell();
}

} // namespace

void store_command_loop(store_id store)
{
    if (store_is_locked(shops[store]))
        return show_message("The doors are locked.");

    store_visit visit{.id = store};
    draw_store(visit);
    // Checked before each command, since an insult during a trade can lock the store with the
    // player inside.
    while (!store_is_locked(shops[store])) {
        const key_code key = ask_store_command();
        if (key == ESCAPE)
            break;
        run_store_command(visit, key);
    }
    redraw_main_screen();
}

} // namespace zovar
