#pragma once

#include "zovar/inventory.h"

namespace zovar {

/// Whether two objects are alike enough, and few enough, to share a stack, whoever knows them.
bool stack_together(const object_rec& a, const object_rec& b);

/// What is taken from a stack when one is worn, bought or sold: a single one, unless the stack is one unit.
object_rec one_of(const object_rec& stack);

/// Whether there is a free slot or a stack to join, and the load stays within what can be counted.
bool pack_can_take(const object_rec& item);

/// Puts an object that fits into the pack, in its order or onto its like, and says in which slot.
int pack_insert(const object_rec& item);

/// Takes `one_of` a stack out of the pack.
void pack_decrement(int slot);

/// Takes so many out of a stack, even one that counts as a unit, and closes the gap if none is left.
void pack_remove(int slot, int count);

/// The slots that hold a category, or any from one to another; empty if there are none.
slot_range pack_run(object_category category);
slot_range pack_run(object_category lowest, object_category highest);

/// Says "You have ..." of a stack as if one were gone.
void report_items_left(int slot);

/// Says what is left of a stack, and takes one out.
void use_up_item(int slot);

/// Learns the flavour of a carried object. Stacks may merge, so it returns the slot that holds it now.
[[nodiscard]] int learn_flavour(int slot);

} // namespace zovar
