/*
 * Asks which item an action applies to and carries the action out. `choose_and_act` builds a menu
 * for the action, reads a key and either changes what is shown or turns the key into a slot for
 * `act_on`. A wrong key, a declined question or a refused action starts the round again with the
 * menu built anew. `command_free` shows whether the action took the turn: if it is still true
 * after wearing or taking off, the action counts as refused.
 */
#include "commands/item_choice.h"

#include "base/format.h"
#include "base/text.h"
#include "commands/item_subscreen.h"
#include "commands/shedding.h"
#include "commands/wearing.h"
#include "items/item_prompt.h"
#include "items/lists.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "zovar/game.h"

#include <optional>
#include <string_view>

namespace zovar {
namespace {

/// What there is to choose from for an action.
struct item_menu {
    std::string_view verb{};
    item_list list = item_list::none;
    slot_range letters{};
    std::string_view switch_hint{}; ///< empty unless '/' leads to the other side

    [[nodiscard]] bool is_from_pack() const { return list != item_list::equipment; }
};

item_menu menu_for(item_action action)
{
    // With nothing packed or worn the last slot is -1, which makes the range empty.
    const slot_range packed{0, pack_count - 1};
    const slot_range worn{0, equipment_count - 1};
    switch (action) {
    case item_action::wear:     return {"Wear/Wield", item_list::wearables, wearable_run()};
    case item_action::take_off: return {"Take off", item_list::equipment, worn};
    case item_action::drop:     return {"Drop", item_list::pack, packed, worn.empty() ? "" : ", / for Equip"};
    case item_action::throw_off:
        return {"Throw off", item_list::equipment, worn, packed.empty() ? "" : ", / for Inven"};
    }
    return {};
}

/// The pack's list stays up for wearing, since it has the wearables in it.
void show_list(const item_menu& menu)
{
    if (menu.list != item_list::wearables || sub_screen() != item_list::pack)
        redraw_item_subscreen(menu.list);
}

key_code ask_choice_key(const item_menu& menu)
{
    // A list that is already up follows the action, for instance after '/' has switched from
    // dropping to throwing off.
    if (sub_screen() != item_list::none)
        show_list(menu);
    return ask_key(format_text("(%c-%c%s%s%s, space to break, ESC to exit) %s which one?",
                               menu_letter(menu.letters.first), menu_letter(menu.letters.last),
                               sub_screen() == item_list::none ? ", * to list" : "", menu.switch_hint,
                               menu.is_from_pack() ? ", 0-9" : "", menu.verb));
}

std::optional<int> slot_named_by(key_code key, const item_menu& menu)
{
    // A digit stands for an item inscribed with it, looked for within the slots on offer.
    if (menu.is_from_pack() && is_digit(key))
        return slot_inscribed(key, menu.letters);
    const int index = menu_index(key);
    if (!menu.letters.contains(index))
        return std::nullopt;
    // Pack letters are slots as they stand, while equipment letters count the items worn, so the
    // third letter may belong to a later slot.
    return menu.is_from_pack() ? index : worn_slot_at(index);
}

/// A capital letter asks first, but not where "Drop all?" is about to.
bool needs_confirming(key_code key, item_action action, int slot)
{
    const bool dropping_a_stack = action == item_action::drop && carried_items[slot].number > 1;
    return is_upper(key) && !dropping_a_stack;
}

/// Says how the command goes on, or nothing if the action was refused and the player is to choose again.
std::optional<sequel> act_on(int slot, item_action action)
{
    bool can_go_on = false;
    switch (action) {
    case item_action::wear:
        wear_item(slot);
        can_go_on = true;
        break;
    case item_action::take_off:  can_go_on = take_off_item(slot); break;
    case item_action::throw_off: throw_off_item(slot); break;
    // Returns before the check on `command_free`, so a drop that comes to nothing leads back to
    // the prompt, not to another choice.
    case item_action::drop:      drop_item(slot); return sequel::prompt;
    }
    if (command_free)
        return std::nullopt;
    return can_go_on ? sequel::same_choice : sequel::prompt;
}

std::optional<sequel> act_on_key(key_code key, item_action action, const item_menu& menu)
{
    const std::optional<int> slot = slot_named_by(key, menu);
    if (!slot) {
        ring_bell();
        return std::nullopt;
    }
    if (needs_confirming(key, action, *slot) && !confirm_item_action(menu.verb, *slot))
        return std::nullopt;
    return act_on(*slot, action);
}

} // namespace

sequel choose_and_act(item_action action)
{
    for (;;) {
        const item_menu menu = menu_for(action);
        const key_code key = ask_choice_key(menu);
        // Escape ends the whole inventory command, while a space goes back to its prompt with the
        // list shown.
        if (key == ESCAPE)
            return sequel::exit;
        if (key == ' ') {
            show_list(menu);
            return sequel::prompt;
        }
        // Both '*' and '/' go round again with a fresh menu. The hint doubles as permission: where
        // it is empty, '/' is treated as a choice of item.
        if (key == '*')
            show_list(menu);
        else if (key == '/' && !menu.switch_hint.empty())
            action = action == item_action::drop ? item_action::throw_off : item_action::drop;
        else if (const std::optional<sequel> next = act_on_key(key, action, menu))
            return *next;
    }
}

} // namespace zovar
