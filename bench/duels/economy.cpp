/*
 * Simulates income and shopping with the game's own levels, creatures and stores. follow_career()
 * takes novices down depth by depth, killing and collecting, and notes level and gold on arrival
 * at each depth. go_shopping() gives each novice a newly stocked town and compares the prices with
 * the starting gold. Both work on the global player, rolled afresh for each sample, and build
 * their means by adding each sample already divided by the number of samples.
 */
#include "duels/economy.h"

#include "catalogue/objects.h"
#include "character/advancement.h"
#include "combat/creature_damage.h"
#include "duels/reference.h"
#include "dungeon/level_setup.h"
#include "level/creature_list.h"
#include "level/spawning.h"
#include "level/squares.h"
#include "shell/turn.h"
#include "stores/prices.h"
#include "stores/stock.h"

#include <algorithm>
#include <map>
#include <set>

namespace zovar::duels {
namespace {

/// Those that arrive in the thousand turns that clearing a level takes.
constexpr int WANDERERS = 6;

int gold_on_the_floor()
{
    int gold = 0;
    for (const position at : inner_area()) {
        // Only gold lying on open floor counts; what is embedded in rock would have to be dug for.
        if (cell_at(at).is_floor() && object_at(at).tval == TV_GOLD)
            gold += object_at(at).cost;
    }
    return gold;
}

/// Kills all that lives on a new level, but breeds nothing and digs for nothing.
void clear_level(int depth)
{
    // The depth is set before the level is prepared, and the wanderers join before the killing
    // starts, so that they are among the slots visited.
    dungeon_level = depth;
    prepare_level();
    enter_level();
    spawn_random_creatures(WANDERERS, MAX_SIGHT, wakefulness::awake);
    for (const int slot : creature_slots()) {
        // One point more than the creature has left is sure to bring it below zero. Levels are
        // gained after each kill, so the next one is made by the character as it then stands.
        hurt_creature(slot, monster_list[slot].hp + 1);
        advance_levels();
    }
    // Gold is summed after the killing, so that any dropped by the dead is included.
    player.misc.gold += gold_on_the_floor();
}

struct purchase {
    store_id store = GENERAL_STORE;
    object_id kind = NOTHING;
    int count = 0;
};

constexpr std::array<purchase, 4> SUPPLIES{{
    {GENERAL_STORE, STORE_BRASS_LANTERN, 1},
    {GENERAL_STORE, STORE_FLASK_OF_OIL, 5},
    {TEMPLE, POTION_OF_CURE_LIGHT_WOUNDS, 3},
    {ALCHEMY_SHOP, SCROLL_OF_PHASE_DOOR, 3},
}};

int price_in(store_id store, const object_rec& item)
{
    return figures_for_buying(shops[store], item).final_price;
}

int price_of_supplies()
{
    int price = 0;
    for (const auto& [store, kind, count] : SUPPLIES) {
        object_rec item = copy_object_kind(kind);
        // The copy is priced as identified shop goods, one piece at a time, and then multiplied by
        // the count.
        item.known_bits = KN_FROM_STORE | KN_KNOWN;
        price += count * price_in(store, item);
    }
    return price;
}

/// Weapons vie for one slot, and so do soft and hard armour.
object_category rivals_of(const object_rec& item)
{
    return item.is_melee_weapon() ? TV_SWORD : item.tval == TV_HARD_ARMOUR ? TV_SOFT_ARMOUR : item.tval;
}

first_shopping visit_town()
{
    // Owners and stock must be in place before any price is asked.
    hire_store_owners();
    daily_store_turnover();
    const int supplies = price_of_supplies();
    // Half of what the supplies leave: 200 gold with supplies at 80 gives 60. If the supplies cost
    // more than the gold, the budget is zero or less.
    const int budget = (player.misc.gold - supplies) / 2;

    std::set<object_id> weapons;
    std::set<object_id> armours;
    std::map<object_category, int> dearest;
    for (const store_id store : {ARMORY, WEAPON_SMITHS, TEMPLE}) {
        // Only the first stock_count entries of the shelves are goods for sale.
        for (const store_item& entry : std::span(shops[store].stock).first(shops[store].stock_count)) {
            if (!entry.item.is_melee_weapon() && !entry.item.is_armour())
                continue;
            const int price = price_in(store, entry.item);
            const object_category category = rivals_of(entry.item);
            // A category seen for the first time starts at 0, so its first price stands until a
            // dearer piece comes. The budget plays no part here.
            dearest[category] = std::max(dearest[category], price);
            // The sets hold kinds, so a kind on several shelves or in two stores counts once.
            if (price <= budget)
                (entry.item.is_armour() ? armours : weapons).insert(entry.item.kind);
        }
    }

    first_shopping visit{.gold = static_cast<double>(player.misc.gold),
                         .supplies = static_cast<double>(supplies),
                         .weapons = static_cast<double>(weapons.size()),
                         .armours = static_cast<double>(armours.size()),
                         .everything = static_cast<double>(supplies)};
    for (const auto& [category, price] : dearest)
        visit.everything += price;
    return visit;
}

} // namespace

career follow_career(class_id profession)
{
    constexpr int CHARACTERS = 50;
    career mean{};
    for (int character = 0; character < CHARACTERS; ++character) {
        roll_novice(profession);
        // The starting gold is dropped, so that the milestones show only what was picked up.
        player.misc.gold = 0;
        for (int depth = 1; depth <= LAST_DEPTH; ++depth) {
            // Noted before anything at this depth is cleared, so depth 1 shows the bare novice.
            // Entry 0 stays at zero.
            mean[depth].level += static_cast<double>(player.misc.level) / CHARACTERS;
            mean[depth].gold += static_cast<double>(player.misc.gold) / CHARACTERS;
            // Two or three levels by turns, 2.5 in the mean: character 0 clears three at depth 1
            // and two at depth 2, and character 1 the other way round. The last depth is not
            // cleared, as no milestone follows it.
            for (int levels = 2 + (character + depth) % 2; levels > 0 && depth < LAST_DEPTH; --levels)
                clear_level(depth);
        }
    }
    return mean;
}

first_shopping go_shopping(class_id profession)
{
    constexpr int TOWNS = 500;
    first_shopping mean;
    for (int town = 0; town < TOWNS; ++town) {
        roll_novice(profession);
        const first_shopping visit = visit_town();
        // Pointers to members let one line average all five figures.
        for (const auto figure : {&first_shopping::gold, &first_shopping::supplies, &first_shopping::weapons,
                                  &first_shopping::armours, &first_shopping::everything})
            mean.*figure += visit.*figure / TOWNS;
    }
    return mean;
}

} // namespace zovar::duels
