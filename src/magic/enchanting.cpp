#include "magic/enchanting.h"

#include "base/counter.h"
#include "base/random.h"
#include "character/equipment.h"
#include "items/naming.h"
#include "terminal/messages.h"
#include "zovar/inventory.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <string_view>

namespace zovar {

namespace {

/// The plus from which enchanting all but always fails.
constexpr int USUAL_LIMIT = 10;

/// The order in which curses seek out armour, and enchantments seek out curses.
constexpr std::array CURSE_ORDER{SLOT_BODY, SLOT_ARM, SLOT_CLOAK, SLOT_HEAD, SLOT_HANDS, SLOT_FEET};
/// The order in which the pieces are counted when one is drawn by lot.
constexpr std::array LOT_ORDER{SLOT_BODY, SLOT_ARM, SLOT_CLOAK, SLOT_HANDS, SLOT_HEAD, SLOT_FEET};

bool is_worn(int slot)
{
    return !carried_items[slot].empty();
}

template <typename Test>
object_rec* first_armour_that(Test test)
{
    const auto* const slot = std::ranges::find_if(CURSE_ORDER, test);
    return slot == CURSE_ORDER.end() ? nullptr : &carried_items[*slot];
}

object_rec* wielded_weapon()
{
    return is_worn(SLOT_WEAPON) ? &carried_items[SLOT_WEAPON] : nullptr;
}

/// A cursed piece if there is one, or else any.
object_rec* armour_to_enchant()
{
    const auto count = static_cast<int>(std::ranges::count_if(LOT_ORDER, is_worn));
    if (count == 0)
        return nullptr;
    auto worn = LOT_ORDER | std::views::filter(is_worn);
    const int drawn = *std::ranges::next(worn.begin(), rand_below(count));
    object_rec* const cursed = first_armour_that([](int slot) { return carried_items[slot].has(IF_CURSED); });
    return cursed != nullptr ? cursed : &carried_items[drawn];
}

object_rec* armour_to_curse()
{
    object_rec* const unlucky =
        first_armour_that([](int slot) { return is_worn(slot) && one_in(slot == SLOT_BODY ? 4 : 3); });
    return unlucky != nullptr ? unlucky : first_armour_that(is_worn);
}

/// A hand weapon holds as much extra damage as its dice can deal.
int damage_limit(const object_rec& weapon)
{
    return weapon.tval >= TV_HAFTED && weapon.tval <= TV_DIGGER ? weapon.damage.maximum() : USUAL_LIMIT;
}

/// The higher a plus, the harder it is to raise; but one time in a hundred it counts as any lower one.
bool raise_plus(std::int16_t& plus, int limit = USUAL_LIMIT)
{
    if (limit < 1)
        return false;
    int hurdle = 0;
    if (plus > 0)
        hurdle = one_in(100) ? rand_below(plus) : plus;
    if (rand_1_to(limit) <= hurdle)
        return false;
    count_up(plus);
    return true;
}

/// Tries so many times, and perhaps once more.
bool raise_plus_repeatedly(std::int16_t& plus, int sure_tries, int limit = USUAL_LIMIT)
{
    bool raised = false;
    for (int tries = 0; tries < sure_tries + rand_below(2); ++tries)
        raised |= raise_plus(plus, limit);
    return raised;
}

void lift_curse(object_rec& item)
{
    item.flags &= ~IF_CURSED;
    sum_equipment_bonuses();
}

/// Lets `improve` try its luck on the item, if there is one. Any success also breaks a curse.
bool enchant(object_rec* item, std::string_view glow, bool (*improve)(object_rec&))
{
    if (item == nullptr)
        return false;
    show_message("Your %s glows %s!", objdes(*item, name_form::brief), glow);
    if (improve(*item))
        lift_curse(*item);
    else
        show_message("The enchantment fails.");
    return true;
}

std::int16_t curse_penalty()
{
    return static_cast<std::int16_t>(-dice_total({2, 5}));
}

/// Strips the item, if there is one, of all its magic, and lets `spoil` give it penalties.
bool curse(object_rec* item, void (*spoil)(object_rec&))
{
    if (item == nullptr)
        return false;
    show_message("Your %s glows black, fades.", objdes(*item, name_form::brief));
    apply_item_bonuses(*item, wearing::taken_off);
    item->suffix = SFX_NONE;
    item->flags = IF_CURSED;
    item->to_hit = item->to_dam = item->to_ac = 0;
    spoil(*item);
    sum_equipment_bonuses();
    return true;
}

} // namespace

bool enchant_weapon_to_hit()
{
    return enchant(wielded_weapon(), "faintly", [](object_rec& weapon) { return raise_plus(weapon.to_hit); });
}

bool enchant_weapon_to_damage()
{
    return enchant(wielded_weapon(), "faintly",
                   [](object_rec& weapon) { return raise_plus(weapon.to_dam, damage_limit(weapon)); });
}

bool greatly_enchant_weapon()
{
    return enchant(wielded_weapon(), "brightly", [](object_rec& weapon) {
        const bool truer = raise_plus_repeatedly(weapon.to_hit, 1);
        const bool sharper = raise_plus_repeatedly(weapon.to_dam, 1, damage_limit(weapon));
        return truer || sharper;
    });
}

bool curse_weapon()
{
    return curse(wielded_weapon(), [](object_rec& weapon) {
        weapon.to_hit = curse_penalty();
        weapon.to_dam = curse_penalty();
    });
}

bool enchant_armour()
{
    return enchant(armour_to_enchant(), "faintly",
                   [](object_rec& armour) { return raise_plus(armour.to_ac); });
}

bool greatly_enchant_armour()
{
    return enchant(armour_to_enchant(), "brightly",
                   [](object_rec& armour) { return raise_plus_repeatedly(armour.to_ac, 2); });
}

bool curse_armour()
{
    return curse(armour_to_curse(), [](object_rec& armour) { armour.to_ac = curse_penalty(); });
}

bool remove_curses()
{
    bool any = false;
    for (object_rec& item : active_equipment()) {
        if (item.has(IF_CURSED)) {
            lift_curse(item);
            any = true;
        }
    }
    return any;
}

} // namespace zovar
