/*
 * Carries out one purchase or sale. Each dialog picks an item, checks that the receiving side has
 * room, settles a price, and only then moves gold and goods. A haggle that yields no price changes
 * neither pack nor stock here. Both kinds of deal pass through `close_deal`, then update the
 * burden, the stock page and the gold line. Insults count against the store and can lock it, which
 * the command loop notices after the dialog returns.
 */
#include "commands/store_trade.h"

#include "base/counter.h"
#include "base/format.h"
#include "base/text.h"
#include "catalogue/stores.h"
#include "character/burden.h"
#include "items/flavours.h"
#include "items/item_prompt.h"
#include "items/naming.h"
#include "items/pack.h"
#include "items/worth.h"
#include "stores/haggling.h"
#include "stores/keeper.h"
#include "stores/prices.h"
#include "stores/stock.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"

namespace zovar {
namespace {

/// The keeper agrees, and gold changes hands.
void close_deal(store_rec& store, std::int32_t players_gain)
{
    keeper_accepts();
    forgive_insult(store);
    add_capped(player.misc.gold, players_gain);
}

std::optional<int> ask_stock_entry(const store_visit& visit)
{
    const char last_letter = menu_letter(visit.page_size() - 1);
    const std::string prompt =
        format_text("(Items a-%c, ESC to exit) Which item are you interested in? ", last_letter);
    for (key_code key = ask_key(prompt); key != ESCAPE; key = ask_key(prompt)) {
        // The letter counts within the page: on a page that starts at 12, b gives stock entry 13.
        if (key >= 'a' && key <= last_letter)
            return visit.page_start + menu_index(key);
        ring_bell();
    }
    return std::nullopt;
}

void call_bluff(store_rec& store)
{
    store_add_insult(store);
    // The insult may have been one too many; then the deal ends without the messages below.
    if (store_is_locked(store))
        return;
    keeper_accepts();
    show_message("Liar!  You have not the gold!");
}

void complete_purchase(store_visit& visit, int entry, std::int32_t price)
{
    store_rec& store = visit.store();
    // The gold is checked only once the price is settled, so a player can agree to more than they
    // have. Nothing has moved yet.
    if (price > player.misc.gold)
        return call_bluff(store);

    close_deal(store, -price);
    // The pack gets its copy before `stock_remove`, after which `entry` may no longer name this
    // item.
    const int slot = pack_insert(one_of(store.stock[entry].item));
    store.stock[entry].price = price; // for the rest of the stack, if there is any
    stock_remove(store, entry, stock_share::one);
    show_prompt(format_text("You have %s (%c)", objdes(carried_items[slot]), menu_letter(slot)));
    burden_check();

    // Buying the 13th of 13 entries leaves 12, so a page that starts at 12 is now empty and the
    // first is shown instead.
    store_stock_page(visit, visit.page_start < store.stock_count ? visit.page_start : 0);
    store_gold_line();
}

std::optional<int> ask_item_to_sell(store_id store)
{
    slot_set wanted;
    // `first` starts past every slot so that the first match lowers it. Matches at 2 and 5 give
    // the range 2 to 5, and `wanted` still rules out 3 and 4.
    slot_range slots{.first = PACK_SLOTS};
    for (int slot = 0; slot < pack_count; ++slot) {
        if (shop_will_buy(store, carried_items[slot].tval)) {
            wanted.set(slot);
            slots = {.first = std::min(slots.first, slot), .last = slot};
        }
    }
    if (wanted.none()) {
        show_message("You have nothing to sell to this store!");
        return std::nullopt;
    }
    return ask_item_letter("Which one? ", slots, wanted, "I do not buy such items.");
}

void refuse_worthless_item(store_rec& store)
{
    show_message("How dare you!");
    show_message("I will not buy that!");
    store_add_insult(store);
}

/// The keeper knows what they have bought, so the player learns it too.
void complete_sale(store_visit& visit, int slot, std::int32_t price)
{
    close_deal(visit.store(), price);
    // The slot is taken from the result, and the old number must not be used after this.
    slot = learn_flavour(slot);
    // Only this single copy is made fully known and put on the shelf; the rest of the stack stays
    // as it was in the pack.
    object_rec sold = one_of(carried_items[slot]);
    make_fully_known(sold);
    pack_decrement(slot);
    show_message("You've sold %s", objdes(sold));
    const std::optional<int> entry = stock_add(visit.store(), sold);
    burden_check();

    // Without an entry from `stock_add` there is no page to turn to, so the old one stays.
    if (entry)
        store_stock_page(visit, *entry);
    store_gold_line();
}

} // namespace

void buy_dialog(store_visit& visit)
{
    store_rec& store = visit.store();
    if (store.stock_count == 0)
        return show_message("I am currently out of stock.");
    const std::optional<int> entry = ask_stock_entry(visit);
    if (!entry)
        return;

    const store_item& offered = store.stock[*entry];
    const object_rec item = one_of(offered.item);
    // Asked before the price, so nobody haggles over something they can't take.
    if (!pack_can_take(item))
        return show_prompt("You cannot carry that many different items.");

    // A fixed price skips the haggle but still has to pass the check of the player's gold.
    if (has_fixed_price(offered))
        complete_purchase(visit, *entry, offered.price);
    else if (const auto price = bargain_to_buy(store, item))
        complete_purchase(visit, *entry, *price);
    store_menu_lines();
}

void sell_dialog(store_visit& visit)
{
    store_rec& store = visit.store();
    const std::optional<int> slot = ask_item_to_sell(visit.id);
    if (!slot)
        return;

    const object_rec item = one_of(carried_items[*slot]);
    show_message("Selling %s (%c)", objdes(item), menu_letter(*slot));
    if (!store_has_room(store, item))
        return show_message("I have not the room in my store to keep it.");

    // An item worth nothing never reaches the haggle, and offering it counts as an insult.
    if (object_worth(item) < 1)
        refuse_worthless_item(store);
    else if (const auto price = bargain_to_sell(store, item))
        complete_sale(visit, *slot, *price);
    store_menu_lines();
}

} // namespace zovar
