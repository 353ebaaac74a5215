#pragma once

#include "items/lists.h"
#include "terminal/display.h"

#include <optional>
#include <string_view>

namespace zovar {

/// Asks for one of some pack slots. A letter outside `allowed` or the range gets the refusal, or the bell.
/// Backing out makes the command free.
std::optional<int> ask_item_letter(std::string_view prompt, slot_range slots, slot_set allowed = EVERY_SLOT,
                                   std::string_view refusal = {});

/// The same for anything in the pack or the equipment.
std::optional<int> ask_carried_item(std::string_view prompt);

/// Asks "<verb> <the item>?".
bool confirm_item_action(std::string_view verb, int slot);

/// The first slot of a range whose inscription is just this digit.
std::optional<int> slot_inscribed(key_code digit, slot_range slots);

} // namespace zovar
