/*
 * Carries a drink through from the choice of a potion to its removal from the pack. Effects go
 * through one switch to small helpers, which change the player and report whether there was
 * anything to notice. That report feeds the learning step, which comes before the potion is used
 * up and says which slot to take it from. The nourishment is given whatever the effects did.
 */
#include "commands/quaff.h"

#include "base/random.h"
#include "character/abilities.h"
#include "character/advancement.h"
#include "character/hunger.h"
#include "commands/item_use.h"
#include "commands/remedies.h"
#include "items/pack.h"
#include "magic/conditions.h"
#include "terminal/messages.h"
#include "view/sidebar.h"
#include "zovar/effects.h"

#include <algorithm>
#include <limits>

namespace zovar {

namespace {

constexpr item_request POTIONS{.lowest = TV_POTION_1,
                               .highest = TV_POTION_2,
                               .prompt = "Quaff which potion?",
                               .if_none = "You are not carrying any potions."};

constexpr sapping DIZZINESS{"You become dizzy for a moment,  it passes.", "You become very dizzy."};
constexpr sapping NAIVETY{"You feel naive for a moment,  it passes.", "You feel very naive."};
constexpr sapping ITCH{"Your skin starts to itch, but feels better now.", "Your skin starts to itch."};

notice boost(ability which, std::string_view message)
{
    return announced_if(boost_stat(which), message);
}

// Counts as noticed in every case, since no result of sap_ability is looked at.
notice sap(ability which, const sapping& messages)
{
    sap_ability(which, messages);
    return notice::yes;
}

/// Adds `base` turns and 1 to `spread` more. Only the start of a timed effect is noticed.
notice bring_on(std::int16_t& counter, int base, int spread, std::string_view message = {})
{
    // Confusion, with 12 and 20, adds 13 to 32 turns.
    const bool starts = prolong(counter, base + rand_1_to(spread));
    return message.empty() ? noticed_if(starts) : announced_if(starts, message);
}

notice grow_experienced()
{
    constexpr std::int32_t MOST = 100'000;
    if (player.misc.exp >= MAX_EXPERIENCE)
        return notice::unchanged;
    show_message("You feel more experienced.");
    // Half the present experience plus 10, so even a player with none gains something: 1,000
    // points bring 510 more, and from 199,980 upwards the gain stays at 100,000.
    gain_experience(std::min(player.misc.exp / 2 + 10, MOST));
    return notice::yes;
}

/// Up to a fifth of the experience. A large amount is split into equal shares, and the roll counts those.
std::int32_t random_loss(std::int32_t experience)
{
    // The division comes after the roll, so 100 points cost 0 to 20, and a roll of 1 to 4 costs
    // nothing.
    if (experience <= std::numeric_limits<std::int16_t>::max())
        return rand_1_to(experience) / 5;
    // Rounding down keeps the highest roll times the experience within RNG_MODULUS. That roll
    // equals `shares`, which then cancels out and leaves a fifth of the experience.
    const std::int32_t shares = RNG_MODULUS / experience;
    return rand_1_to(shares) * experience / (5 * shares);
}

notice lose_memories()
{
    const std::int32_t experience = player.misc.exp;
    // Also keeps random_loss from rolling on an empty range.
    if (experience <= 0)
        return notice::unchanged;
    show_message("You feel your memories fade.");
    // A fixed fifth plus the random part: 1,000 points lose between 200 and 400.
    drain_experience(experience / 5 + random_loss(experience));
    return notice::yes;
}

notice fall_asleep()
{
    if (player.status.free_action)
        return notice::unchanged;
    show_message("You fall asleep.");
    // Comes to 5 to 8 turns.
    prolong(player.status.paralysed_turns, rand_1_to(4) + 4);
    return notice::yes;
}

notice vomit()
{
    constexpr std::int16_t FOOD_KEPT = 150;
    constexpr std::int16_t TURNS = 4;

    player_status& status = player.status;
    cut_short(status.poison_turns);
    // Lowers the food but never raises it: 5,000 becomes 150, while 90 stays 90.
    status.food = std::min(status.food, FOOD_KEPT);
    // Assigned rather than prolonged, so four turns replace whatever paralysis was left.
    status.paralysed_turns = TURNS;
    show_message("The potion makes you vomit!");
    return notice::yes;
}

notice clear_head()
{
    if (player.misc.mana >= player.misc.max_mana)
        return notice::unchanged;
    player.misc.mana = player.misc.max_mana;
    sidebar_mana();
    show_message("Your feel your head clear.");
    return notice::yes;
}

// Matches an effect to its helper and passes the helper's notice back to the caller. An effect
// without a case drops out of the switch to the report at the end.
notice drink(potion_effect effect)
{
    using enum potion_effect;
    player_status& status = player.status;
    switch (effect) {
    case gain_strength:        return boost(STR, "Wow!  What bulging muscles!");
    case gain_intelligence:    return boost(INT, "Aren't you brilliant!");
    case gain_wisdom:          return boost(WIS, "You suddenly have a profound thought!");
    case gain_dexterity:       return boost(DEX, "You feel more limber!");
    case gain_constitution:    return boost(CON, "You feel tingly for a moment.");
    case gain_charisma:        return boost(CHR, "Gee, ain't you cute!");
    case lose_strength:        return sap(STR, SICKNESS);
    case lose_intelligence:    return sap(INT, DIZZINESS);
    case lose_wisdom:          return sap(WIS, NAIVETY);
    case lose_charisma:        return sap(CHR, ITCH);
    case restore_strength:     return restore(STR, "You feel warm all over.");
    case restore_intelligence: return restore(INT, "You have have a warm feeling.");
    case restore_wisdom:       return restore(WIS, "You feel your wisdom returning.");
    case restore_dexterity:    return restore(DEX, "You feel less clumsy.");
    case restore_constitution: return restore(CON, "You feel your health returning!");
    case restore_charisma:     return restore(CHR, "You feel your looks returning.");

    case gain_experience:    return grow_experienced();
    case lose_experience:    return lose_memories();
    // The qualifier is needed: `using enum` brings in an enumerator of the same name, which hides
    // the function. The same goes for slow_poison below.
    case restore_experience: return noticed_only_if(zovar::restore_experience());
    case restore_mana:       return clear_head();

    case cure_light_wounds:    return heal(dice_total({2, 7}));
    case cure_serious_wounds:  return heal(dice_total({4, 7}));
    case cure_critical_wounds: return heal(dice_total({6, 7}));
    case healing:              return heal(1000);
    case cure_blindness:       return cure(status.blind_turns);
    case cure_confusion:       return cure(status.confused_turns);
    case boldness:             return cure(status.fear_turns);
    case cure_poison:
    case neutralize_poison:    return cure(status.poison_turns);
    case slow_poison:          return noticed_only_if(zovar::slow_poison());

    case sleep:           return fall_asleep();
    case vomiting:        return vomit();
    case blindness:       return bring_on(status.blind_turns, 100, 100, "You are covered by a veil of darkness.");
    case confusion:       return bring_on(status.confused_turns, 12, 20, "Hey!  This is good stuff!  * Hick! *");
    case poison:          return bring_on(status.poison_turns, 10, 15, "You feel very sick.");
    case slowness:        return bring_on(status.slow_turns, 15, 25);
    case haste:           return bring_on(status.fast_turns, 15, 25);
    case invulnerability: return bring_on(status.invuln_turns, 10, 10);
    case heroism:         return bring_on(status.hero_turns, 25, 25);
    case super_heroism:   return bring_on(status.berserk_turns, 25, 25);
    case resist_heat:     return bring_on(status.heat_res_turns, 10, 10);
    case resist_cold:     return bring_on(status.cold_res_turns, 10, 10);
    case see_invisible:   return bring_on(status.see_inv_turns, 12, 12);
    case infravision:     return bring_on(status.infra_turns, 100, 100, "Your eyes begin to tingle.");
    }
    return unknown_effect("potion");
}

} // namespace

void potion()
{
    const std::optional<int> chosen = choose_item(POTIONS);
    if (!chosen)
        return;

    // A copy, because the food value is read after the learning step, when the stack may have
    // moved.
    const object_rec draught = carried_items[*chosen];
    const bool plain = draught.flags == 0;
    if (plain)
        show_message("You feel less thirsty.");
    // A plain potion counts as noticed, and the `||` then skips work_effects. The slot returned is
    // the one to use up, as `*chosen` may no longer be right.
    const int slot = learn_from_use(*chosen, plain || work_effects<potion_effect>(draught, drink));
    // Comes after the effects, so a potion that has just cut the food to 150 still feeds the
    // player.
    feed_player(draught.p1);
    use_up_item(slot);
}

} // namespace zovar
