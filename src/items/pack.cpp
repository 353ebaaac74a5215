/*
 * Keeps the carried stacks in order, merges like with like, and tracks the total weight. Stacks
 * run from the highest category to the lowest without gaps; insertion and removal preserve this,
 * and the search for a category's run relies on it. Weight changes go through one helper, which
 * also asks for the weight to be checked again. Slot numbers held by a caller may be out of date
 * after an insertion, a removal or the learning of a flavour.
 */
#include "items/pack.h"

#include "items/flavours.h"
#include "items/naming.h"
#include "terminal/messages.h"
#include "zovar/player.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace zovar {
namespace {

/// The most that `pack_weight` can count, which a hoard of torches would exceed.
constexpr int MAX_LOAD = std::numeric_limits<decltype(pack_weight)>::max();

bool can_join(const object_rec& item, const object_rec& stack)
{
    // Two like potions stay apart while only one of them is known, or the merged stack would
    // reveal the other.
    return stack_together(item, stack) && flavour_is_known(item) == flavour_is_known(stack);
}

/// Objects with a flavour keep the order they came in, since any other would give away what they are.
bool goes_before(const object_rec& item, const object_rec& stack)
{
    if (item.tval != stack.tval)
        return item.tval > stack.tval;
    // Being false for every flavoured object, this puts a new flavour behind all stacks of its
    // category. Others go by rising subval.
    return !has_flavour(item) && item.subval < stack.subval;
}

void open_slot(int slot)
{
    assert(pack_count < PACK_SLOTS);
    // The count goes up first so that the span taken next includes the new last slot, into which
    // the shift moves the final stack.
    ++pack_count;
    const auto behind = pack_items().subspan(slot);
    std::shift_right(behind.begin(), behind.end(), 1);
}

void close_slot(int slot)
{
    const auto behind = pack_items().subspan(slot);
    std::shift_left(behind.begin(), behind.end(), 1);
    // The shift leaves a leftover in the last slot, which is cleared while the span still covers
    // it.
    behind.back() = {};
    --pack_count;
}

void add_to_load(int weight)
{
    pack_weight += weight;
    set_status(ST_RECHECK_WEIGHT);
}

/// Joins a stack with all that only the player's ignorance had kept apart from it, and says where it ends up.
int combine_stacks(int slot)
{
    for (int other = 0; other < pack_count;) {
        if (other == slot || !can_join(carried_items[slot], carried_items[other])) {
            ++other;
            continue;
        }
        show_message("You combine similar objects from the shop and dungeon.");
        // The lower slot survives. If slot 5 matches 2, the stack moves to 2 and 5 closes; `other`
        // is not advanced, since closing a slot may bring an unexamined stack to that position.
        // The load stays as it is, because nothing leaves the pack.
        const int emptied = std::max(slot, other);
        slot = std::min(slot, other);
        carried_items[slot].number += carried_items[emptied].number;
        close_slot(emptied);
    }
    return slot;
}

} // namespace

bool stack_together(const object_rec& a, const object_rec& b)
{
    return a.tval == b.tval && a.subval == b.subval && a.subval >= FIRST_STACKING_SUBVAL &&
           (a.subval < MATCHED_P1_SUBVAL || a.p1 == b.p1) && a.number + b.number <= MAX_STACK;
}

object_rec one_of(const object_rec& stack)
{
    object_rec taken = stack;
    // A stack that counts as one unit is copied with its full number.
    if (!stack.is_one_unit() && stack.number > 1)
        taken.number = 1;
    return taken;
}

bool pack_can_take(const object_rec& item)
{
    // Applies even when the object could join a stack, since joining adds just as much weight.
    if (pack_weight + item.total_weight() > MAX_LOAD)
        return false;
    return pack_count < PACK_SLOTS ||
           std::ranges::any_of(pack_items(), [&](const object_rec& stack) { return can_join(item, stack); });
}

int pack_insert(const object_rec& item)
{
    const object_rec added = item; // it may be one of the stacks that are about to move
    const auto pack = pack_items();
    add_to_load(added.total_weight());

    const auto like =
        std::ranges::find_if(pack, [&](const object_rec& stack) { return can_join(added, stack); });
    if (like != pack.end()) {
        like->number += added.number;
        return static_cast<int>(like - pack.begin());
    }

    const auto place =
        std::ranges::find_if(pack, [&](const object_rec& stack) { return goes_before(added, stack); });
    const int slot = static_cast<int>(place - pack.begin());
    // Needs a free slot, so a caller has to ask `pack_can_take` first.
    open_slot(slot);
    carried_items[slot] = added;
    return slot;
}

void pack_decrement(int slot)
{
    pack_remove(slot, one_of(carried_items[slot]).number);
}

void pack_remove(int slot, int count)
{
    object_rec& stack = carried_items[slot];
    assert(slot < pack_count && count <= stack.number);
    add_to_load(-count * stack.weight);
    stack.number -= count;
    // Once the slot is closed, `stack` refers to whatever moved up into it, so the weight has to
    // be taken off before this.
    if (stack.number == 0)
        close_slot(slot);
}

slot_range pack_run(object_category category)
{
    return pack_run(category, category);
}

slot_range pack_run(object_category lowest, object_category highest)
{
    const auto stacks_above = [](int category) {
        return static_cast<int>(std::ranges::count_if(
            pack_items(), [=](const object_rec& stack) { return stack.tval > category; }));
    };
    // With categories 80, 75, 75, 70 in the pack, a search for 75 gives 1 to 2. A search for 78
    // gives first 1 and last 0, which is the empty range.
    return {.first = stacks_above(highest), .last = stacks_above(lowest - 1) - 1};
}

void report_items_left(int slot)
{
    object_rec rest = carried_items[slot];
    // Only the copy is lowered. A stack of one reaches 0 and is reported as "no more ...".
    --rest.number;
    show_message("You have %s", objdes(rest));
}

void use_up_item(int slot)
{
    // The report comes first, because taking the last one closes the slot and another stack would
    // be named.
    report_items_left(slot);
    pack_decrement(slot);
}

int learn_flavour(int slot)
{
    object_rec& item = carried_items[slot];
    // Done before the early return, so a curse is noted even when the flavour was known already.
    if (item.has(IF_CURSED))
        item.known_bits |= KN_CURSE_FELT;
    if (flavour_is_known(item))
        return slot;

    mark_flavour_known(item);
    // Equipment slots lie beyond the pack and have nothing to merge with, so their number comes
    // back unchanged.
    return slot < PACK_SLOTS ? combine_stacks(slot) : slot;
}

} // namespace zovar
