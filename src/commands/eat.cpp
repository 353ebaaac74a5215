/*
 * Feeds the player one item of food and plays out its effects. `eat` has `work_effects` call
 * `digest`, learns from whether anything was noticed, and then feeds the player and uses the item
 * up, whatever the effects were. Harm counts as noticed, while a remedy reports for itself.
 */
#include "commands/eat.h"

#include "base/random.h"
#include "character/health.h"
#include "character/hunger.h"
#include "commands/item_use.h"
#include "commands/remedies.h"
#include "items/pack.h"
#include "magic/conditions.h"
#include "terminal/messages.h"
#include "view/sidebar.h"
#include "view/status_line.h"
#include "zovar/effects.h"

namespace zovar {

namespace {

constexpr item_request FOOD{
    .lowest = TV_FOOD, .prompt = "Eat what?", .if_none = "You are not carrying any food."};

constexpr std::string_view DRUGGED = "You feel drugged.";

void go_blind(int turns)
{
    // Set before the redraw, so that the screen is drawn for a player who is already blind.
    prolong(player.status.blind_turns, turns);
    redraw_main_screen();
    show_message("A veil of darkness surrounds you.");
}

void suffer(std::int16_t& counter, int turns, std::string_view message)
{
    prolong(counter, turns);
    show_message(message);
}

/// The deeper a mushroom grows, the longer its ill effects last. They are always noticed.
notice digest(food_effect effect, int level)
{
    using enum food_effect;
    player_status& status = player.status;
    switch (effect) {
    // At level 5 this asks for 6 to 15 turns, blindness below for 151 to 400, and hallucination
    // for 326 to 525.
    case poison:            prolong(status.poison_turns, rand_1_to(10) + level); break;
    case blindness:         go_blind(rand_1_to(250) + 10 * level + 100); break;
    case fear:              suffer(status.fear_turns, rand_1_to(10) + level, "You feel terrified!"); break;
    case confusion:         suffer(status.confused_turns, rand_1_to(10) + level, DRUGGED); break;
    case hallucination:     suffer(status.halluc_turns, rand_1_to(200) + 25 * level + 200, DRUGGED); break;
    case lose_strength:     sap_ability(STR, SICKNESS); break;
    case lose_constitution: sap_ability(CON, SICKNESS); break;
    case harm:              hurt_player(rand_1_to(18), "poisonous food."); break;

    // From here on each case returns its own notice, so a remedy for something the player does not
    // have need not give the food away.
    case cure_poison:          return cure(status.poison_turns);
    case cure_blindness:       return cure(status.blind_turns);
    case cure_fear:            return noticed_if(cut_short(status.fear_turns));
    case cure_confusion:       return cure(status.confused_turns);
    case restore_strength:     return restore(STR, "You feel your strength returning.");
    case restore_constitution: return restore(CON, "You feel your health returning.");
    case restore_intelligence: return restore(INT, "Your head spins a moment.");
    case restore_wisdom:       return restore(WIS, "You feel your wisdom returning.");
    case restore_dexterity:    return restore(DEX, "You feel more dextrous.");
    case restore_charisma:     return restore(CHR, "Your skin stops itching.");
    case heal_scratches:       return heal(rand_1_to(6));
    case heal_minor_wounds:    return heal(rand_1_to(12));
    case heal_light_wounds:    return heal(rand_1_to(18));
    case heal_major_wounds:    return heal(dice_total({3, 12}));
    default:                   return unknown_effect("eat");
    }
    return notice::yes;
}

} // namespace

void eat()
{
    const std::optional<int> chosen = choose_item(FOOD);
    if (!chosen)
        return;

    // A copy, because `learn_from_use` may leave the item in another slot while `p1` is still
    // needed.
    const object_rec food = carried_items[*chosen];
    const bool noticed =
        work_effects<food_effect>(food, [&](food_effect effect) { return digest(effect, food.level); });
    const int slot = learn_from_use(*chosen, noticed);
    feed_player(food.p1);
    // Both hunger flags go, however little the food was worth, and before `status_hunger` is
    // called.
    clear_status(ST_HUNGRY | ST_WEAK);
    status_hunger();
    // The slot from `learn_from_use`, not `*chosen`, which may by now hold something else.
    use_up_item(slot);
}

} // namespace zovar
