/*
 * Applies damage to creatures and carries a kill through to its drops, memory, experience and the
 * freeing of its slot. hurt_creature leaves the level check to its caller, while hurt_and_report
 * adds the messages and runs advance_levels itself.
 */
#include "combat/creature_damage.h"

#include "base/counter.h"
#include "catalogue/creatures.h"
#include "character/advancement.h"
#include "combat/creature_names.h"
#include "combat/drops.h"
#include "level/creature_list.h"
#include "terminal/messages.h"
#include "zovar/player.h"

namespace zovar {
namespace {

/// A kill is worth less with every level, so the fractions of a point are kept.
void award_experience(const monster_race& race)
{
    constexpr std::int64_t WHOLE_POINT = 65536;

    player_misc& misc = player.misc;
    // Worked in 64 bits with the old fraction added in. A kind worth 10 at level 2, killed at
    // level 3, gives 436906: 6 whole points and 43690 carried over. The remainder is below 65536,
    // so it fits 16 bits.
    const std::int64_t gain = WHOLE_POINT * race.exp_value * race.level / misc.level + misc.exp_frac;
    add_capped(misc.exp, gain / WHOLE_POINT);
    misc.exp_frac = static_cast<std::uint16_t>(gain % WHOLE_POINT);
}

void kill_creature(int slot)
{
    const monster_rec& creature = monster_list[slot];
    const monster_race& race = race_of(creature);

    const std::uint32_t drops = creature_death_drops(creature.where(), race.move_flags);
    if ((creature.visible && !is_blind()) || race.behaves(RM_WINNER)) {
        remember_drops(memory_of(creature), drops);
        count_up(memory_of(creature).kills, MAX_TALLY);
    }
    award_experience(race);
    // Must stay last, because creature refers to this slot and the steps above still read it.
    remove_creature(slot);
}

} // namespace

bool hurt_creature(int slot, int damage)
{
    monster_rec& creature = monster_list[slot];
    add_capped(creature.hp, -damage);
    creature.sleep = 0;
    if (!creature.is_dead())
        return false;

    kill_creature(slot);
    return true;
}

bool hurt_and_report(int slot, int damage, const hurt_report& report)
{
    // The name is taken before the blow, since after a death the slot may already hold another
    // creature.
    const std::string subject = creature_subject(monster_list[slot]);
    const bool died = hurt_creature(slot, damage);

    if (const std::string_view format = died ? report.if_it_dies : report.if_it_lives; !format.empty())
        show_message(format, subject);
    if (died)
        advance_levels();
    return died;
}

} // namespace zovar
