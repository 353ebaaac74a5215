/*
 * Gives one creature its chance to cast or breathe at the player, and carries out what it casts.
 * creature_casts rolls against the race's frequency, checks range and line of sight and draws one
 * spell bit, which cast passes to a handler. The handlers change the live records of the player
 * and the creatures, so later steps see what earlier ones did. remember_cast then notes the spell,
 * if the caster is visible.
 */
#include "dungeon/creature_spells.h"

#include "base/bits.h"
#include "base/counter.h"
#include "base/random.h"
#include "catalogue/creatures.h"
#include "character/health.h"
#include "character/skills.h"
#include "combat/creature_names.h"
#include "level/activity.h"
#include "level/creature_list.h"
#include "level/spawning.h"
#include "level/teleport.h"
#include "level/visibility.h"
#include "magic/projectiles.h"
#include "terminal/messages.h"
#include "view/sidebar.h"
#include "view/sight.h"
#include "zovar/game.h"
#include "zovar/player.h"

#include <algorithm>

namespace zovar {
namespace {

constexpr int BLINK_DISTANCE = 5;
constexpr int HP_PER_MANA_DRAINED = 6;

/// A timed effect that a spell starts, for a roll of one die and some more turns, or else prolongs.
struct hex {
    // The counter in player_status that the spell drives, so that lay_hex can serve every effect.
    // A hex must set it, because lay_hex writes through it.
    std::int16_t player_status::* counter = nullptr;
    int die = 0;
    int extra_turns = 0;
    int prolonged_by = 0;
    bool hinders_movement = false; ///< and so fails against free action
};

// clang-format off
constexpr hex PARALYSIS{&player_status::paralysed_turns, 5,  4, 2, true};
constexpr hex BLINDNESS{&player_status::blind_turns,     3, 12, 6, false};
constexpr hex CONFUSION{&player_status::confused_turns,  5,  3, 2, false};
constexpr hex FEAR     {&player_status::fear_turns,      5,  3, 2, false};
constexpr hex SLOWNESS {&player_status::slow_turns,      5,  3, 2, true};
// clang-format on

void announce(const monster_rec& caster, std::string_view deed = "casts a spell.")
{
    interrupt_activity();
    show_message("%s %s", creature_subject(caster), deed);
}

bool player_resists()
{
    const bool saved = saving_throw();
    if (saved)
        show_message("You resist the effects of the spell.");
    return saved;
}

void fetch_player(const monster_rec& caster)
{
    announce(caster);
    pull_player_near(caster.where());
}

void cause_wounds(const monster_rec& caster, dice damage)
{
    announce(caster);
    if (!player_resists())
        hurt_player(dice_total(damage), killer_name(race_of(caster)).view());
}

void lay_hex(const monster_rec& caster, const hex& spell)
{
    announce(caster);
    // Free action is tested before the saving throw, so a protected player makes no roll and is
    // not told of resisting.
    if (spell.hinders_movement && player.status.free_action) {
        show_message("You are unaffected.");
    } else if (!player_resists()) {
        std::int16_t& turns = player.status.*spell.counter;
        // A fresh effect lasts a die roll plus the extra turns, but one already running gains a
        // fixed amount. Paralysis starts at 5 to 9 turns (1 to 5, plus 4), and another cast while
        // it lasts adds 2.
        add_capped(turns, turns > 0 ? spell.prolonged_by : rand_1_to(spell.die) + spell.extra_turns);
    }
}

void reveal_newcomer(std::optional<position> at)
{
    if (at)
        update_creature_visibility(cell_at(*at).creature);
}

void summon_monster(int slot)
{
    announce(monster_list[slot], "magically summons a monster!");
    const creature_acting acting(slot);
    reveal_newcomer(call_up_creature(player_position(), wakefulness::awake));
}

void summon_undead(int slot)
{
    announce(monster_list[slot], "magically summons an undead!");
    const creature_acting acting(slot);
    reveal_newcomer(call_up_undead(player_position()));
}

void drain_mana(monster_rec& caster)
{
    std::int16_t& mana = player.misc.mana;
    // With no mana to take, the spell passes without a message, though creature_casts still
    // reports that the creature has cast.
    if (mana <= 0)
        return;
    announce(caster, "draws psychic energy from you!");
    if (caster.visible)
        show_message("%s appears healthier.", creature_subject(caster));

    // A level 9 caster rolls 1 to 9, halves it downwards and adds 1, which makes 1 to 5 points,
    // but the player's mana is the limit. With 3 mana left, a roll of 9 drains 3 and is worth 18
    // hit points to the caster.
    const int drained = std::min<int>(rand_1_to(race_of(caster).level) / 2 + 1, mana);
    add_capped(mana, -drained);
    sidebar_mana();
    add_capped(caster.hp, std::int64_t{HP_PER_MANA_DRAINED} * drained);
}

/// A breath does a share of the hit points that the breather has left.
void breathe(int slot, element_type element, std::string_view deed)
{
    const monster_rec& breather = monster_list[slot];
    announce(breather, deed);
    // Division rounds down: with 50 hit points left, lightning is worth 12 and the other breaths
    // 16.
    const int damage = breather.hp / (element == EL_LIGHTNING ? 4 : 3);
    creature_breath(element, player_position(), damage, killer_name(race_of(breather)).view(), slot);
}

void cast(int slot, std::uint32_t spell)
{
    monster_rec& caster = monster_list[slot];
    switch (spell) {
    case RS_TELEPORT_SHORT:   return send_creature_away(slot, BLINK_DISTANCE);
    case RS_TELEPORT_LONG:    return send_creature_away(slot, MAX_SIGHT);
    case RS_TELEPORT_PREY:    return fetch_player(caster);
    case RS_CAUSE_LIGHT:      return cause_wounds(caster, {3, 8});
    case RS_CAUSE_SERIOUS:    return cause_wounds(caster, {8, 8});
    case RS_PARALYSE:         return lay_hex(caster, PARALYSIS);
    case RS_BLIND:            return lay_hex(caster, BLINDNESS);
    case RS_CONFUSE:          return lay_hex(caster, CONFUSION);
    case RS_TERRIFY:          return lay_hex(caster, FEAR);
    case RS_SLOW:             return lay_hex(caster, SLOWNESS);
    case RS_SUMMON_MONSTER:   return summon_monster(slot);
    case RS_SUMMON_UNDEAD:    return summon_undead(slot);
    case RS_DRAIN_MANA:       return drain_mana(caster);
    case RS_BREATH_LIGHTNING: return breathe(slot, EL_LIGHTNING, "breathes lightning.");
    case RS_BREATH_GAS:       return breathe(slot, EL_POISON_GAS, "breathes gas.");
    case RS_BREATH_ACID:      return breathe(slot, EL_ACID, "breathes acid.");
    case RS_BREATH_FROST:     return breathe(slot, EL_FROST, "breathes frost.");
    case RS_BREATH_FIRE:      return breathe(slot, EL_FIRE, "breathes fire.");
    default:                  return announce(caster, "cast unknown spell.");
    }
}

void remember_cast(monster_memory& memory, std::uint32_t spell)
{
    memory.spells_seen |= spell;
    // The RS_FREQUENCY bits of spells_seen count the casts seen. The count stops once they are all
    // set, as a carry would spill into the spell bits.
    if ((memory.spells_seen & RS_FREQUENCY) != RS_FREQUENCY)
        ++memory.spells_seen;
    // creature_casts turns back if death_flag is already set, so here it means that the player
    // died during this very cast.
    if (death_flag)
        count_up(memory.deaths, MAX_TALLY);
}

} // namespace

bool creature_casts(int slot)
{
    const monster_rec& caster = monster_list[slot];
    const std::uint32_t flags = race_of(caster).spell_flags;
    const int frequency = static_cast<int>(flags & RS_FREQUENCY);
    // A frequency of n gives one chance in n. Zero means no casting at all, and is ruled out
    // before the roll.
    if (frequency == 0 || death_flag || !one_in(frequency))
        return false;
    if (caster.player_range > MAX_SIGHT || !line_is_clear(player_position(), caster.where()))
        return false;

    update_creature_visibility(slot);
    // The frequency bits are masked off so that they cannot be drawn as spells. A race with a
    // frequency needs at least one spell bit, or there is nothing to draw from.
    const set_bits repertoire(flags & ~RS_FREQUENCY);
    const std::uint32_t spell = bit(repertoire[rand_below(repertoire.size())]);
    cast(slot, spell);
    // The caster is a reference into monster_list, so this tests its visibility as the cast has
    // left it.
    if (caster.visible)
        remember_cast(memory_of(caster), spell);
    return true;
}

} // namespace zovar
