/*
 * Plays out a creature's attack on the player, blow by blow. Each blow is first tested against
 * protection from evil, then rolled to see whether it lands, and so ends as repelled, hit or
 * missed. A hit shows its text, passes its damage to suffer_blow and may set off the player's
 * glowing hands. Along the way the memory of the creature's race learns which blows were
 * recognised, that the race is evil, and how many deaths it has caused.
 */
#include "dungeon/creature_blows.h"

#include "base/counter.h"
#include "base/random.h"
#include "catalogue/creatures.h"
#include "combat/attack_rolls.h"
#include "combat/creature_names.h"
#include "combat/glowing_hands.h"
#include "dungeon/blow_effects.h"
#include "level/activity.h"
#include "terminal/messages.h"
#include "zovar/game.h"
#include "zovar/inventory.h"
#include "zovar/level.h"

namespace zovar {
namespace {

constexpr std::array<std::string_view, 9> insults{
    "%s insults you!",       "%s insults your mother!",    "%s gives you the finger!",
    "%s humiliates you!",    "%s wets on your leg!",       "%s defiles you!",
    "%s dances around you!", "%s makes obscene gestures!", "%s moons you!!!",
};

/// A format for the creature's name, or nothing.
std::string_view hit_text(blow_method method)
{
    using enum blow_method;
    switch (method) {
    case hit:     return "%s hits you.";
    case bite:    return "%s bites you.";
    case claw:    return "%s claws you.";
    case sting:   return "%s stings you.";
    case touch:   return "%s touches you.";
    case gaze:    return "%s gazes at you.";
    case breathe: return "%s breathes on you.";
    case spit:    return "%s spits on you.";
    case wail:    return "%s makes a horrible wail.";
    case crawl:   return "%s crawls on you.";
    case spores:  return "%s releases a cloud of spores.";
    case beg:     return "%s begs you for money.";
    // This text has no place for the name, though hit_player passes the subject all the same.
    case slime:   return "You've been slimed!";
    case crush:   return "%s crushes you.";
    case trample: return "%s tramples you.";
    case drool:   return "%s drools on you.";
    // The choice is a random draw, made before the damage is rolled, so hit_text must be called
    // just once for each hit.
    case insult:  return random_entry(insults);
    default:      return {};
    }
}

/// Nobody notices a gaze or a touch that fails.
bool miss_shows(blow_method method)
{
    using enum blow_method;
    return method == hit || method == bite || method == claw || method == kick;
}

/// The skill with which a blow is dealt, before the creature's level counts.
int power_of(blow_effect effect)
{
    using enum blow_effect;
    switch (effect) {
    case wound:             return 60;
    case disenchant:        return 20;
    case absorb_charges:    return 15;
    case confuse:
    case terrify:
    case fire:
    case frost:
    case lightning:         return 10;
    case steal_gold:
    case poison:
    case lose_experience:
    case eat_food:
    case absorb_light:      return 5;
    case blind:
    case paralyse:
    case steal_item:
    case lose_intelligence:
    case lose_wisdom:       return 2;
    case weaken:            return -3;
    // This also covers none and aggravate, for which blow_lands settles the matter without using
    // the power.
    default:                return 0;
    }
}

/// Armour is no help against a thief; experience is.
bool outwits_player(int power, int level)
{
    return roll_to_hit(power, level, 0, player.misc.level, GAIN_SAVING);
}

bool blow_lands(blow_effect effect, int level)
{
    using enum blow_effect;
    const int power = power_of(effect);
    switch (effect) {
    // A blow without an effect always counts as a miss, and goes on to miss_player.
    case none:           return false;
    case aggravate:      return true;
    // The roll stands before the check for gold, so it is made even when there is nothing to
    // steal. The cases below keep the same order for the pack.
    case steal_gold:     return outwits_player(power, level) && player.misc.gold > 0;
    case steal_item:     return outwits_player(power, level) && pack_count > 0;
    case absorb_charges: return roll_to_hit_player(power, level) && pack_count > 0;
    default:             return roll_to_hit_player(power, level);
    }
}

bool is_repelled(const monster_race& race)
{
    // Equal levels are enough: a player of level 10 repels an evil creature of level 10, but not
    // one of level 11.
    return player.status.prot_evil_turns > 0 && race.is(RD_EVIL) && player.misc.level >= race.level;
}

void repel_blow(const monster_rec& creature, const monster_attack& blow, std::string_view subject)
{
    if (creature.visible)
        memory_of(creature).defence_seen |= RD_EVIL;
    interrupt_activity();
    show_message("%s is repelled.", subject);
    dice_total(blow.damage); // in vain, but the course of a game depends on every draw
}

void miss_player(const monster_attack& blow, std::string_view subject)
{
    // A miss that does not show must not interrupt the player either, or the interruption would
    // give it away.
    if (!miss_shows(blow.method))
        return;
    interrupt_activity();
    show_message("%s misses you.", subject);
}

void hit_player(int slot, const monster_attack& blow, std::uint8_t& times_seen, std::string_view subject)
{
    monster_rec& creature = monster_list[slot];
    interrupt_activity();
    if (const std::string_view text = hit_text(blow.method); !text.empty())
        show_message(text, subject);

    // Kept from before the blow, since its effect may change whether the creature is visible. The
    // count below needs both: sight beforehand for an effect that was noticed, sight afterwards
    // for a blow known already.
    const bool seen_coming = creature.visible;
    const bool noticed = suffer_blow(slot, blow.effect, dice_total(blow.damage)) == blow_outcome::noticed;
    discharge_glowing_hands(creature, subject, striker::the_creature);

    // A blow that has shown its effect once is recognised even when it has none.
    if ((seen_coming && noticed) || (creature.visible && times_seen > 0))
        count_up(times_seen);
    if (death_flag)
        count_up(memory_of(creature).deaths, MAX_TALLY);
}

} // namespace

void creature_melee(int slot)
{
    const monster_rec& creature = monster_list[slot];
    const monster_race& race = race_of(creature);
    // Made once, so all the messages of this attack use the same name even if the creature's
    // visibility changes between blows.
    const std::string subject = creature_subject(creature);

    // An index of 0 ends the list of blows early. The same number picks the tally in attack_seen,
    // so each blow of a race is learnt separately.
    for (int number = 0; number < MAX_BLOWS && race.attacks[number] != 0 && !death_flag; ++number) {
        const monster_attack& blow = attack_table[race.attacks[number]];
        // Asked anew for each blow, so protection or levels lost to an earlier one count at once.
        // A repelled blow makes no roll to hit.
        if (is_repelled(race))
            repel_blow(creature, blow, subject);
        else if (blow_lands(blow.effect, race.level))
            hit_player(slot, blow, memory_of(creature).attack_seen[number], subject);
        else
            miss_player(blow, subject);
    }
}

} // namespace zovar
