#include "stores/haggling.h"

#include "base/counter.h"
#include "base/format.h"
#include "base/random.h"
#include "base/text.h"
#include "catalogue/stores.h"
#include "stores/keeper.h"
#include "stores/prices.h"
#include "terminal/line_editor.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "zovar/options.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace zovar {
namespace {

constexpr int INSTRUCTION_ROW = 21;
constexpr int LAST_BID_COL = 39;
constexpr int BID_FIELD_WIDTH = 40;

/// A keeper names the final price so many times, and then breaks off.
constexpr int FINAL_OFFERS = 3;

// The player's record of bargains in a store.
constexpr int MAX_RECORDED_DEALS = 32767;
constexpr int SMALLEST_RECORDED_PRICE = 10;
constexpr int GOOD_DEALS_UNDONE_BY_A_BAD_ONE = 3;
constexpr int GOOD_DEALS_BEFORE_RENOWN = 5;
constexpr int GOLD_PER_RENOWN_SQUARED = 50;

/// Buying and selling are one haggle, mirrored. This is all that tells them apart.
struct trade_side {
    int keepers_way = 0; ///< +1 where the keeper gains by a higher price, -1 where by a lower
    std::string_view instruction{};
    std::string_view question{};
    std::string_view opening_label{};
    std::string_view last_bid_format{};
    void (*comment)(std::int64_t bid, std::int64_t keepers_price, firmness stand) = nullptr;
};

constexpr trade_side BUYING{.keepers_way = +1,
                            .instruction = "Specify an offer in gold pieces.",
                            .question = "What do you offer? ",
                            .opening_label = "Asking",
                            .last_bid_format = "Your last offer : %d",
                            .comment = haggle_buy_comment};

constexpr trade_side SELLING{.keepers_way = -1,
                             .instruction = "Specify an asking-price in gold pieces.",
                             .question = "What price do you ask? ",
                             .opening_label = "Offer",
                             .last_bid_format = "Your last bid %d",
                             .comment = haggle_sell_comment};

/// A haggle under way. Its sums have 64 bits, so that no bid that can be typed overflows them.
struct haggle {
    trade_side side{};
    std::string_view label{};
    std::int64_t keepers_price = 0;
    std::int64_t final_price = 0;
    std::int64_t boldest_bid = 0; ///< follows the bids, for the player may not go back on one
    std::int64_t bid = 0;
    std::int64_t haggle_step = 0; ///< what an empty entry adds to the bid
    bool takes_steps = false;     ///< an entry may be relative to the bid before
    bool goes_on_record = true;
    int final_count = 0;

    /// By how much one sum suits the keeper better than another.
    [[nodiscard]] std::int64_t gain(std::int64_t sum, std::int64_t over) const
    {
        return (sum - over) * side.keepers_way;
    }
};

enum class answer : std::uint8_t { bid_again, deal, no_deal };

haggle open_haggle(const trade_side& side, const price_figures& figures)
{
    wipe_from_row(INSTRUCTION_ROW);
    write_at(side.instruction, {INSTRUCTION_ROW, 0});
    write_at("ESC) Quit Haggling.", {INSTRUCTION_ROW + 1, 0});
    return {.side = side,
            .label = side.opening_label,
            .keepers_price = figures.opening_price,
            .final_price = figures.final_price,
            .boldest_bid = figures.boldest_bid};
}

/// The better a player's record, the higher the prices that a keeper no longer bothers to haggle over.
bool agrees_at_once(const store_rec& store, std::int64_t final_price)
{
    if (!opt_haggle || store.good_deals == MAX_RECORDED_DEALS)
        return true;
    const std::int64_t renown =
        store.good_deals - GOOD_DEALS_UNDONE_BY_A_BAD_ONE * store.bad_deals - GOOD_DEALS_BEFORE_RENOWN;
    return renown > 0 && final_price / GOLD_PER_RENOWN_SQUARED < renown * renown;
}

/// Goes straight to the final price, and sets the step so that an empty entry accepts it.
void skip_to_final_price(haggle& talks)
{
    show_message("After a long bargaining session, you agree upon the price.");
    talks.label = "Final offer";
    talks.keepers_price = talks.haggle_step = talks.final_price;
    talks.takes_steps = true;
    talks.goes_on_record = false;
}

void make_final_offer(haggle& talks)
{
    talks.label = "Final Offer";
    talks.keepers_price = talks.final_price;
    ++talks.final_count;
}

std::optional<std::string> ask_entry(const haggle& talks)
{
    std::string prompt(talks.side.question);
    if (talks.haggle_step != 0)
        prompt += format_text("[%+d] ", talks.haggle_step);
    show_prompt(prompt);
    return ask_line({MESSAGE_ROW, static_cast<int>(prompt.size())}, BID_FIELD_WIDTH, empty_erase::ignored);
}

/// Reads the next bid: a sum, a signed step from the last bid, or nothing for the same step again.
/// Says whether the player has made one.
bool haggle_read_offer(haggle& talks)
{
    while (const std::optional<std::string> line = ask_entry(talks)) {
        const std::string_view entry = without_leading_blanks(*line);
        const bool is_signed = entry.starts_with('+') || entry.starts_with('-');
        const std::int64_t number = entry.empty() ? talks.haggle_step : leading_number(entry);
        if (is_signed && !talks.takes_steps) {
            show_message("You haven't even made your first offer yet!");
        } else if (number != 0) {
            if (is_signed)
                talks.haggle_step = number;
            talks.bid = is_signed || entry.empty() ? talks.bid + number : number;
            return true;
        }
    }
    erase_line({MESSAGE_ROW, 0});
    return false;
}

/// The keeper gives about as large a share of the gap as the player has, but less for a large one.
std::int64_t concession(const haggle& talks, std::int64_t percent_given, int haggle_pct)
{
    constexpr std::int64_t GENEROUS_FACTOR = 3;
    constexpr int PERCENT_OF_GENEROSITY_MATCHED = 75;
    constexpr int WHIM = 2; // in percent, either way

    const std::int64_t generous = GENEROUS_FACTOR * haggle_pct;
    const std::int64_t matched = percent_given > generous
                                     ? std::max(percent_given * PERCENT_OF_GENEROSITY_MATCHED / 100, generous)
                                     : percent_given;
    const std::int64_t percent = matched + rand_below(2 * WHIM + 1) - WHIM;
    return std::max<std::int64_t>(percent * talks.gain(talks.keepers_price, talks.bid) / 100 + 1, 0);
}

void make_counter_offer(haggle& talks)
{
    talks.takes_steps = true;
    talks.boldest_bid = talks.bid;
    erase_line({HAGGLE_ROW, 0});
    write_at(format_text(talks.side.last_bid_format, talks.bid), {HAGGLE_ROW, LAST_BID_COL});
    talks.side.comment(talks.bid, talks.keepers_price,
                       talks.final_count > 0 ? firmness::final_offer : firmness::counter_offer);
    if (talks.gain(talks.bid + talks.haggle_step, talks.keepers_price) > 0)
        talks.haggle_step = talks.keepers_price - talks.bid;
}

/// For a bid from the boldest up to, but short of, the keeper's price; so those two always differ.
answer give_ground(store_rec& store, haggle& talks)
{
    const int haggle_pct = owner_of(store).haggle_pct;
    const std::int64_t percent_given =
        (talks.bid - talks.boldest_bid) * 100 / (talks.keepers_price - talks.boldest_bid);
    if (percent_given < haggle_pct)
        store_insult_check(store);

    talks.keepers_price -= concession(talks, percent_given, haggle_pct) * talks.side.keepers_way;
    if (talks.gain(talks.keepers_price, talks.final_price) < 0) {
        make_final_offer(talks);
        talks.haggle_step = talks.final_price - talks.bid;
        if (talks.final_count > FINAL_OFFERS) {
            store_add_insult(store);
            return answer::no_deal;
        }
    }
    if (store_is_locked(store))
        return answer::no_deal;
    if (talks.gain(talks.bid, talks.keepers_price) >= 0)
        return answer::deal;
    make_counter_offer(talks);
    return answer::bid_again;
}

answer refuse_insulting_bid(store_rec& store, haggle& talks)
{
    store_insult_check(store);
    talks.bid = talks.boldest_bid;
    return store_is_locked(store) ? answer::no_deal : answer::bid_again;
}

answer refuse_mistaken_bid(haggle& talks)
{
    keeper_mishears();
    talks.bid = talks.boldest_bid;
    if (talks.gain(talks.bid + talks.haggle_step, talks.keepers_price) > 0)
        talks.haggle_step = 0;
    return answer::bid_again;
}

answer hear_bid(store_rec& store, haggle& talks)
{
    write_at(format_text("%s :  %d", talks.label, talks.keepers_price), {HAGGLE_ROW, 0});
    if (!haggle_read_offer(talks))
        return answer::no_deal;
    if (talks.gain(talks.bid, talks.boldest_bid) < 0)
        return refuse_insulting_bid(store, talks);
    if (talks.gain(talks.bid, talks.keepers_price) > 0)
        return refuse_mistaken_bid(talks);
    return talks.bid == talks.keepers_price ? answer::deal : give_ground(store, talks);
}

std::optional<std::int32_t> settle_price(store_rec& store, haggle& talks)
{
    answer last = answer::bid_again;
    while (last == answer::bid_again)
        last = hear_bid(store, talks);
    if (last == answer::no_deal)
        return std::nullopt;

    if (talks.goes_on_record && talks.final_price >= SMALLEST_RECORDED_PRICE)
        count_up(talks.bid == talks.final_price ? store.good_deals : store.bad_deals, MAX_RECORDED_DEALS);
    return static_cast<std::int32_t>(talks.bid);
}

} // namespace

std::optional<std::int32_t> bargain_to_buy(store_rec& store, const object_rec& item)
{
    haggle talks = open_haggle(BUYING, figures_for_buying(store, item));
    if (agrees_at_once(store, talks.final_price))
        skip_to_final_price(talks);
    return settle_price(store, talks);
}

std::optional<std::int32_t> bargain_to_sell(store_rec& store, const object_rec& item)
{
    haggle talks = open_haggle(SELLING, figures_for_selling(store, item));
    if (owner_of(store).purse < talks.keepers_price) {
        show_message("I am sorry, but I have not the money to afford such a fine item.");
        make_final_offer(talks);
        talks.goes_on_record = false;
    } else if (agrees_at_once(store, talks.final_price)) {
        skip_to_final_price(talks);
    }
    return settle_price(store, talks);
}

} // namespace zovar
