#pragma once

#include <cstdint>

namespace zovar {

/// What the inventory command can do to an item that the player chooses.
enum class item_action : std::uint8_t { wear, take_off, drop, throw_off };

/// How the inventory command goes on after a choice.
enum class sequel : std::uint8_t {
    prompt,      ///< with its next key
    same_choice, ///< by choosing again, when the turn that the action took has passed
    exit,
};

/// Asks for an item until the action is done to one, or the player breaks off.
sequel choose_and_act(item_action action);

} // namespace zovar
