/*
 * Builds the names that messages and the death cause use for creatures. Names for messages depend
 * on whether the creature is seen; killer_name works from the kind alone, so it names even an
 * unseen killer.
 */
#include "combat/creature_names.h"

#include "base/text.h"
#include "catalogue/creatures.h"

namespace zovar {

std::string creature_name(const monster_rec& creature)
{
    return creature.visible ? std::string("the ").append(race_of(creature).name) : "it";
}

std::string creature_subject(const monster_rec& creature)
{
    return capitalised(creature_name(creature));
}

decltype(death_cause) killer_name(const monster_race& race)
{
    decltype(death_cause) name(race.behaves(RM_WINNER) ? "The" : article_for(race.name));
    name.append(" ");
    name.append(race.name);
    return name;
}

} // namespace zovar
