#pragma once

#include "base/bits.h"
#include "zovar/inventory.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace zovar {

// What eating, quaffing, reading, using a staff and aiming a wand have in common: an item is chosen, its
// effects are worked one by one, and if the player has noticed them, they know its flavour from then on.

/// How a command asks for its item.
struct item_request {
    object_category lowest = TV_NOTHING;
    object_category highest = lowest;
    std::string_view prompt{};
    std::string_view if_none{};
    std::string_view if_pack_empty = "But you are not carrying anything.";
};

/// The pack slot that the player chooses. The command is free if there is none, and takes the turn otherwise.
std::optional<int> choose_item(const item_request& request);

/// What one effect does to whether the item's use has been noticed.
enum class notice : std::uint8_t { unchanged, yes, no };

/// For an effect that, if it shows nothing, lets the verdict of the earlier ones stand.
constexpr notice noticed_if(bool shown)
{
    return shown ? notice::yes : notice::unchanged;
}

/// For an effect that overrules the earlier ones either way.
constexpr notice noticed_only_if(bool shown)
{
    return shown ? notice::yes : notice::no;
}

/// `noticed_if`, with a message for an effect that has worked.
notice announced_if(bool worked, std::string_view message);

/// Reports an effect bit that means nothing to a command.
notice unknown_effect(std::string_view command);

/// Hands each of an item's effects to `work`, lowest bit first, and says whether the player has noticed.
template <typename Effect, typename Work>
bool work_effects(const object_rec& item, Work work)
{
    const int first_effect = item.tval == TV_POTION_2 || item.tval == TV_SCROLL_2 ? 32 : 0;
    bool noticed = false;
    for (const int number : set_bits(item.flags)) {
        const notice verdict = work(static_cast<Effect>(first_effect + number));
        if (verdict != notice::unchanged)
            noticed = verdict == notice::yes;
    }
    return noticed;
}

/// Teaches an unknown flavour, for a little experience, or marks it as tried. Stacks may merge, so it returns
/// the slot that holds the item now.
[[nodiscard]] int learn_from_use(int slot, bool noticed);

} // namespace zovar
