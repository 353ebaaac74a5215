/*
 * Applies the effect of a creature's blow that has landed on the player. suffer_blow gathers the
 * creature's slot, level and name with the damage into a landed_blow, and hands it to the function
 * for that effect. The result says whether the effect was noticed, not whether damage was done: a
 * blow can hurt and still return unnoticed. Thefts, disenchantment, lost food, light or charges,
 * and aggravation leave the damage unused, and drain_life turns it into lost experience.
 */
#include "dungeon/blow_effects.h"

#include "base/counter.h"
#include "base/random.h"
#include "catalogue/creatures.h"
#include "character/abilities.h"
#include "character/advancement.h"
#include "character/equipment.h"
#include "character/health.h"
#include "character/skills.h"
#include "combat/creature_names.h"
#include "items/pack.h"
#include "level/creature_list.h"
#include "level/teleport.h"
#include "terminal/messages.h"
#include "view/sidebar.h"

#include <algorithm>

namespace zovar {
namespace {

using enum blow_outcome;

/// The armour class that would take all the harm out of a plain wound.
constexpr int PERFECT_ARMOUR = 200;

/// A roll of 1 to this below the player's dexterity foils a thief.
constexpr int THIEVING_SKILL = 124;

constexpr std::array DISENCHANTED_SLOTS{SLOT_WEAPON, SLOT_BODY, SLOT_ARM, SLOT_CLOAK,
                                        SLOT_HANDS,  SLOT_HEAD, SLOT_FEET};

// The killer's name is a view, so its text must outlive the blow.
struct landed_blow {
    int slot = 0;
    int damage = 0;
    int level = 0; ///< of the creature's kind
    std::string_view killer{};
};

/// A timed effect that a blow starts, for its level's worth of turns and more, or else prolongs.
struct affliction {
    // Names the counter within player_status, so that one function can serve every affliction.
    std::int16_t player_status::* counter = nullptr;
    int extra_turns = 0;
    int prolonged_by = 0;
    std::string_view onset{};
};

// From a creature of level 10 the first confusion lasts 4 to 13 turns, and each further one adds
// 3.
constexpr affliction CONFUSION{&player_status::confused_turns, 3, 3, "You feel confused."};
constexpr affliction FEAR{&player_status::fear_turns, 3, 3, "You are suddenly afraid!"};
constexpr affliction BLINDNESS{&player_status::blind_turns, 10, 5, "Your eyes begin to sting."};

struct ability_drain {
    ability which = STR;
    std::string_view if_drained{};
    std::string_view if_sustained{};
};

constexpr ability_drain WEAKNESS{STR, "You feel weaker.", "You feel weaker for a moment, but it passes."};
constexpr ability_drain CLUMSINESS{DEX, "You feel more clumsy.",
                                   "You feel clumsy for a moment, but it passes."};
constexpr ability_drain DISEASE{CON, "Your health is damaged!",
                                "Your body resists the effects of the disease."};
constexpr ability_drain FOLLY{WIS, "Your wisdom is drained.", "Your wisdom is sustained."};

// Lets a function show its message and report the blow as noticed in one statement.
blow_outcome tell(std::string_view message)
{
    show_message(message);
    return noticed;
}

// Takes off the full damage; armour counts in wound alone.
void hurt(const landed_blow& blow)
{
    hurt_player(blow.damage, blow.killer);
}

// Blows that harm the body.

blow_outcome wound(const landed_blow& blow)
{
    // Multiplying before dividing keeps the fraction. With 20 damage and 60 armour, 20 * 60 / 200
    // takes off 6 and leaves 14.
    hurt_player(blow.damage - blow.damage * armour_total() / PERFECT_ARMOUR, blow.killer);
    return noticed;
}

blow_outcome strike_with(element_type element, std::string_view message, const landed_blow& blow)
{
    show_message(message);
    element_strikes_player(element, blow.damage, blow.killer);
    return noticed;
}

// The gas and the blow's own damage are two separate harms, and the player suffers both.
blow_outcome corrode(const landed_blow& blow)
{
    show_message("A stinging red gas swirls about you.");
    acid_gas_damage(blow.killer);
    hurt(blow);
    return noticed;
}

blow_outcome poison(const landed_blow& blow)
{
    hurt(blow);
    show_message("You feel very sick.");
    // Each bite adds a full roll to whatever poison is left, 6 to 15 turns at level 10, unlike
    // afflict with its small fixed extension.
    add_capped(player.status.poison_turns, rand_1_to(blow.level) + 5);
    return noticed;
}

// Blows that cloud the senses.

blow_outcome afflict(const affliction& ill, const landed_blow& blow)
{
    // While the effect is running, it is prolonged by a fixed amount without repeating the onset
    // message, and so goes unnoticed.
    std::int16_t& turns = player.status.*ill.counter;
    if (turns > 0) {
        add_capped(turns, ill.prolonged_by);
        return unnoticed;
    }
    add_capped(turns, rand_1_to(blow.level) + ill.extra_turns);
    return tell(ill.onset);
}

blow_outcome confuse(const landed_blow& blow)
{
    hurt(blow);
    return one_in(2) ? afflict(CONFUSION, blow) : unnoticed;
}

blow_outcome terrify(const landed_blow& blow)
{
    hurt(blow);
    return saving_throw() ? tell("You resist the effects!") : afflict(FEAR, blow);
}

blow_outcome blind(const landed_blow& blow)
{
    hurt(blow);
    return afflict(BLINDNESS, blow);
}

// The saving throw comes first, even for a player who is already paralysed or has free action.
// Someone already paralysed gets no further turns, so repeated blows cannot prolong it.
blow_outcome paralyse(const landed_blow& blow)
{
    hurt(blow);
    if (saving_throw())
        return tell("You resist the effects!");
    if (is_paralysed())
        return unnoticed;
    if (player.status.free_action)
        return tell("You are unaffected.");
    add_capped(player.status.paralysed_turns, rand_1_to(blow.level) + 3);
    return tell("You are paralyzed.");
}

// Blows that drain the character.

blow_outcome drain(const ability_drain& loss)
{
    if (is_sustained(loss.which))
        return tell(loss.if_sustained);
    show_message(loss.if_drained);
    drain_stat(loss.which);
    return noticed;
}

blow_outcome hurt_and_drain(const ability_drain& loss, const landed_blow& blow)
{
    hurt(blow);
    return drain(loss);
}

blow_outcome weaken(const landed_blow& blow)
{
    hurt(blow);
    // The condition covers both tests: a sustained strength always brings the message that it
    // passes, and otherwise half of the blows drain.
    return is_sustained(STR) || one_in(2) ? drain(WEAKNESS) : unnoticed;
}

// Does not use drain, because the first message appears whether or not intelligence is sustained.
blow_outcome stupefy(const landed_blow& blow)
{
    hurt(blow);
    show_message("You have trouble thinking clearly.");
    if (is_sustained(INT))
        return tell("But your mind quickly clears.");
    drain_stat(INT);
    return noticed;
}

blow_outcome drain_life(const landed_blow& blow)
{
    constexpr int PERCENT_LOST = 2;
    show_message("You feel your life draining away!");
    // Dividing first drops the remainder: 1250 experience gives 12 * 2 = 24, added to the damage.
    // Below 100 experience the damage alone counts.
    drain_experience(blow.damage + player.misc.exp / 100 * PERCENT_LOST);
    return noticed;
}

// Blows that go for what the character carries.

bool thief_is_foiled()
{
    // With a dexterity of 18 the rolls 1 to 17 foil the thief, 17 chances in 124. A paralysed
    // player never does.
    return !is_paralysed() && rand_1_to(THIEVING_SKILL) < effective_score(DEX);
}

// Follows a theft whether it succeeded or was foiled, so a thief may vanish with nothing.
blow_outcome maybe_vanish(const landed_blow& blow)
{
    if (one_in(2)) {
        show_message("There is a puff of smoke!");
        send_creature_away(blow.slot, MAX_SIGHT);
    }
    return noticed;
}

blow_outcome steal_gold(const landed_blow& blow)
{
    if (thief_is_foiled()) {
        show_message("You quickly protect your money pouch!");
    } else {
        std::int32_t& gold = player.misc.gold;
        // Takes a tenth and 1 to 25 more: 1000 gold falls to between 875 and 899, and a small
        // purse stops at 0.
        gold = std::max(gold - gold / 10 - rand_1_to(25), 0);
        show_message("Your purse feels lighter.");
        sidebar_gold();
    }
    return maybe_vanish(blow);
}

blow_outcome steal_item(const landed_blow& blow)
{
    if (thief_is_foiled()) {
        show_message("You grab hold of your backpack!");
    } else {
        // Every pack slot is equally likely, however many things it holds.
        pack_decrement(rand_below(pack_count));
        show_message("Your backpack feels lighter.");
    }
    return maybe_vanish(blow);
}

// One slot is drawn at random, and if nothing there has a positive bonus the blow goes unnoticed,
// even when other equipment has some.
blow_outcome disenchant()
{
    object_rec& item = carried_items[random_entry(DISENCHANTED_SLOTS)];
    bool lessened = false;
    for (std::int16_t* const bonus : {&item.to_hit, &item.to_dam, &item.to_ac}) {
        // Zero and negative bonuses are left alone. A bonus of 1 that loses 2 stops at 0 and does
        // not turn into a penalty.
        if (*bonus > 0) {
            *bonus = static_cast<std::int16_t>(std::max(*bonus - rand_1_to(2), 0));
            lessened = true;
        }
    }
    if (!lessened)
        return unnoticed;
    show_message("There is a static feeling in the air.");
    // The player's totals are summed from the worn items, so they would keep the old bonuses
    // without this.
    sum_equipment_bonuses();
    return noticed;
}

blow_outcome eat_food()
{
    const slot_range food = pack_run(TV_FOOD);
    if (food.empty())
        return unnoticed;
    pack_decrement(food.first);
    return tell("It got at your rations!");
}

/// It never takes the last turn of light.
blow_outcome absorb_light()
{
    constexpr int LEAST_TURNS_TAKEN = 250;
    std::int16_t& fuel = carried_items[SLOT_LIGHT].p1;
    if (fuel <= 0)
        return unnoticed;
    // Takes 251 to 500 turns, so a light with 1000 keeps 500 to 749.
    fuel = static_cast<std::int16_t>(std::max(fuel - LEAST_TURNS_TAKEN - rand_1_to(LEAST_TURNS_TAKEN), 1));
    // A blind player loses the fuel all the same, but cannot see it happen.
    return is_blind() ? unnoticed : tell("Your light dims.");
}

blow_outcome absorb_charges(const landed_blow& blow)
{
    // Any pack slot may be drawn, and the blow is wasted unless it holds a staff or wand with
    // charges left.
    object_rec& item = carried_items[rand_below(pack_count)];
    if ((item.tval != TV_STAFF && item.tval != TV_WAND) || item.p1 <= 0)
        return unnoticed;

    // Has to come before the charges are cleared. A creature of level 10 gains 50 hit points from
    // 5 charges, and the product is worked out in 64 bits before it is capped.
    add_capped(monster_list[blow.slot].hp, std::int64_t{blow.level} * item.p1);
    item.p1 = 0;
    if (!item.is_identified())
        item.known_bits |= KN_NO_CHARGES;
    return tell("Energy drains from your pack!");
}

blow_outcome call_for_help()
{
    aggravate_creatures();
    return noticed;
}

} // namespace

blow_outcome suffer_blow(int slot, blow_effect effect, int damage)
{
    const monster_race& race = race_of(monster_list[slot]);
    // Kept in a variable of its own because blow.killer is only a view of it; a temporary would be
    // gone before the blow is dealt.
    const auto killer = killer_name(race);
    const landed_blow blow{.slot = slot, .damage = damage, .level = race.level, .killer = killer.view()};

    // There is no default case, so a compiler can warn of an effect left out. The effect none
    // ignores even the damage.
    switch (effect) {
    case blow_effect::none:              break;
    case blow_effect::wound:             return wound(blow);
    case blow_effect::weaken:            return weaken(blow);
    case blow_effect::confuse:           return confuse(blow);
    case blow_effect::terrify:           return terrify(blow);
    case blow_effect::fire:              return strike_with(EL_FIRE, "You are enveloped in flames!", blow);
    case blow_effect::acid:              return strike_with(EL_ACID, "You are covered in acid!", blow);
    case blow_effect::frost:             return strike_with(EL_FROST, "You are covered with frost!", blow);
    case blow_effect::lightning:         return strike_with(EL_LIGHTNING, "Lightning strikes you!", blow);
    case blow_effect::corrode:           return corrode(blow);
    case blow_effect::blind:             return blind(blow);
    case blow_effect::paralyse:          return paralyse(blow);
    case blow_effect::steal_gold:        return steal_gold(blow);
    case blow_effect::steal_item:        return steal_item(blow);
    case blow_effect::poison:            return poison(blow);
    case blow_effect::lose_dexterity:    return hurt_and_drain(CLUMSINESS, blow);
    case blow_effect::lose_constitution: return hurt_and_drain(DISEASE, blow);
    case blow_effect::lose_intelligence: return stupefy(blow);
    case blow_effect::lose_wisdom:       return hurt_and_drain(FOLLY, blow);
    case blow_effect::lose_experience:   return drain_life(blow);
    case blow_effect::aggravate:         return call_for_help();
    case blow_effect::disenchant:        return disenchant();
    case blow_effect::eat_food:          return eat_food();
    case blow_effect::absorb_light:      return absorb_light();
    case blow_effect::absorb_charges:    return absorb_charges(blow);
    }
    return unnoticed;
}

} // namespace zovar
