/*
 * Picks and shows the storekeeper's lines, and keeps the count of insults that decides when the
 * player is thrown out. The tables hold the lines; one is drawn at random, and `show_comment`
 * fills in the sums where a line quotes a price. Insults go through `store_add_insult`, which
 * locks the store once the owner's limit is passed. A haggle therefore asks `store_is_locked`
 * after `store_insult_check`, to learn whether the talks are over.
 */
#include "stores/keeper.h"

#include "base/counter.h"
#include "base/random.h"
#include "base/text.h"
#include "catalogue/stores.h"
#include "terminal/messages.h"
#include "zovar/game.h"

#include <array>
#include <string>
#include <string_view>

namespace zovar {
namespace {

// In a comment, %A1 stands for the buyer's price and %A2 for the seller's.

constexpr auto keeper_counter_buy = std::to_array<std::string_view>({
    "%A1 for such a fine item?  HA!  No less than %A2.",
    "%A1 is an insult!  Try %A2 gold pieces.",
    "%A1?!?  You would rob my poor starving children?",
    "Why, I'll take no less than %A2 gold pieces.",
    "Ha!  No less than %A2 gold pieces.",
    "Thou knave!  No less than %A2 gold pieces.",
    "%A1 is far too little, how about %A2?",
    "I paid more than %A1 for it myself, try %A2.",
    "%A1?  Are you mad?!?  How about %A2 gold pieces?",
    "As scrap this would bring %A1.  Try %A2 in gold.",
    "May the fleas of 1000 orcs molest you.  I want %A2.",
    "My mother you can get for %A1, this costs %A2.",
    "May your chickens grow lips.  I want %A2 in gold!",
    "Sell this for such a pittance?  Give me %A2 gold.",
    "May the Balrog find you tasty!  %A2 gold pieces?",
    "Your mother was a Troll!  %A2 or I'll tell.",
});

// The player is the buyer here, so %A2 is the keeper's own price. None of these lines quotes the
// bid.
constexpr auto keeper_final_buy = std::to_array<std::string_view>({
    "%A2 is my final offer; take it or leave it.",
    "I'll give you no more than %A2.",
    "My patience grows thin.  %A2 is final.",
});

// The roles turn round when the player sells: %A1 is now the keeper's offer, which every line
// quotes, and %A2 is what the player asks.
constexpr auto keeper_counter_sell = std::to_array<std::string_view>({
    "%A2 for that piece of junk?  No more than %A1.",
    "For %A2 I could own ten of those.  Try %A1.",
    "%A2?  NEVER!  %A1 is more like it.",
    "Let's be reasonable. How about %A1 gold pieces?",
    "%A1 gold for that junk, no more.",
    "%A1 gold pieces and be thankful for it!",
    "%A1 gold pieces and not a copper more.",
    "%A2 gold?  HA!  %A1 is more like it.",
    "Try about %A1 gold.",
    "I wouldn't pay %A2 for your children, try %A1.",
    "*CHOKE* For that!?  Let's say %A1.",
    "How about %A1?",
    "That looks war surplus!  Say %A1 gold.",
    "I'll buy it as scrap for %A1.",
    "%A2 is too much, let us say %A1 gold.",
});

constexpr auto keeper_final_sell = std::to_array<std::string_view>({
    "I'll pay no more than %A1; take it or leave it.",
    "You'll get no more than %A1 from me.",
    "%A1 and that's final.",
});

constexpr auto keeper_misheard = std::to_array<std::string_view>({
    "I must have heard you wrong.",
    "What was that?",
    "I'm sorry, say that again.",
    "What did you say?",
    "Sorry, what was that again?",
});

// These quote no price, so they are shown as they stand, without `show_comment`.
constexpr auto keeper_insulted = std::to_array<std::string_view>({
    "You will have to do better than that!",
    "That's an insult!",
    "Do you wish to do business or not?",
    "Hah!  Try again.",
    "Ridiculous!",
    "You've got to be kidding!",
    "You'd better be kidding!",
    "You try my patience.",
    "I don't hear you.",
    "Hmmm, nice weather we're having.",
});

constexpr auto keeper_accept = std::to_array<std::string_view>({
    "Done!",
    "Accepted!",
    "Fine.",
    "Agreed!",
    "Ok.",
    "Taken!",
    "You drive a hard bargain, but taken.",
    "You'll force me bankrupt, but it's a deal.",
    "Sigh.  I'll take it.",
    "My poor sick children may starve, but done!",
    "Finally!  I accept.",
    "Robbed again.",
    "A pleasure to do business with you!",
    "My spouse will skin me, but accepted.",
});

// Both halves sit in one entry, so that a single random pick gives two lines that belong together.
struct dismissal {
    std::string_view keeper_enough{};
    std::string_view keeper_leave{};
};

constexpr auto dismissals = std::to_array<dismissal>({
    {"ENOUGH!  You have abused me once too often!", "Out of my place!"},
    {"THAT DOES IT!  You shall waste my time no more!", "out... Out... OUT!!!"},
    {"This is getting nowhere.  I'm going home!", "Come back tomorrow."},
    {"BAH!  No more shall you insult me!", "Leave my place.  Begone!"},
    {"Begone!  I have had enough abuse for one day.", "Come back when thou art richer."},
});

/// A store stays locked for more than this many turns, and at most twice as long.
constexpr int LOCKOUT_TURNS = 2500;

// A pattern may quote both prices or just one, so both replacements are tried on each.
void show_comment(std::string_view pattern, std::int64_t buyers_price, std::int64_t sellers_price)
{
    std::string comment(pattern);
    replace_substring(comment, "%A1", std::to_string(buyers_price));
    replace_substring(comment, "%A2", std::to_string(sellers_price));
    show_message(comment);
}

// This also counts as a bad deal, which weighs against the player when `agrees_at_once` looks at
// the record. The insults go back to zero because the lock takes over from them; if they stayed,
// the first slip after the store reopens could be one too many.
void throw_player_out(store_rec& store)
{
    const dismissal& words = random_entry(dismissals);
    show_message(words.keeper_enough);
    show_message(words.keeper_leave);
    count_up(store.bad_deals);
    store.insults = 0;
    // The lock runs from the present turn. Thrown out on turn 10000 with a roll of 300, the player
    // finds the store locked up to and including turn 12800.
    store.closed_until = game_turn;
    add_capped(store.closed_until, LOCKOUT_TURNS + rand_1_to(LOCKOUT_TURNS));
}

} // namespace

// Nothing has to unlock a store: the lock lapses by itself once `game_turn` has passed
// `closed_until`.
bool store_is_locked(const store_rec& store)
{
    return store.closed_until >= game_turn;
}

// The limit itself is still borne. With an `insult_limit` of 5, the sixth insult throws the player
// out.
void store_add_insult(store_rec& store)
{
    count_up(store.insults);
    if (store.insults > owner_of(store).insult_limit)
        throw_player_out(store);
}

void store_insult_check(store_rec& store)
{
    store_add_insult(store);
    // The insult just counted may have been the last one, and then the keeper has already said the
    // words of dismissal.
    if (store_is_locked(store))
        return;
    show_message(random_entry(keeper_insulted));
    acknowledge_message();
}

// The count stops at zero, so good business cannot be saved up against later insults.
void forgive_insult(store_rec& store)
{
    if (store.insults > 0)
        --store.insults;
}

void keeper_accepts()
{
    show_message(random_entry(keeper_accept));
}

void keeper_mishears()
{
    show_message(random_entry(keeper_misheard));
}

void haggle_buy_comment(std::int64_t bid, std::int64_t keepers_price, firmness stand)
{
    const std::string_view pattern =
        stand == firmness::final_offer ? random_entry(keeper_final_buy) : random_entry(keeper_counter_buy);
    show_comment(pattern, bid, keepers_price);
}

// The prices change places here, for the bid is now the seller's. If the player asks 200 and the
// keeper offers 150, one line reads "200?  NEVER!  150 is more like it."
void haggle_sell_comment(std::int64_t bid, std::int64_t keepers_price, firmness stand)
{
    const std::string_view pattern =
        stand == firmness::final_offer ? random_entry(keeper_final_sell) : random_entry(keeper_counter_sell);
    show_comment(pattern, keepers_price, bid);
}

} // namespace zovar
