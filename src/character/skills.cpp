/*
 * Works out the character's skills as they stand now: a base from the player's record, growth with
 * level by class, and bonuses from abilities. Nothing is stored, so a change of level or ability
 * shows at the next call.
 */
#include "character/skills.h"

#include "base/bands.h"
#include "base/random.h"
#include "catalogue/characters.h"
#include "character/abilities.h"

namespace zovar {
namespace {

// clang-format off
constexpr ability_bands disarming_from_dexterity{
    {3, -8}, {4, -6}, {5, -4}, {6, -2}, {7, -1}, {8, 0},
    {13, +1}, {16, +2}, {18, +4}, {59, +5}, {94, +6}, {117, +8}};
// clang-format on

/// These skills grow only a third as fast as fighting does.
int practice(skill_column column)
{
    // Multiplied before dividing, to lose less: gain 2 at level 5 gives 10 / 3 = 3.
    return skill_gain(column) * player.misc.level / 3;
}

} // namespace

int nimbleness()
{
    return disarming_from_dexterity(effective_score(DEX));
}

int disarming_skill()
{
    return player.misc.disarm_skill + practice(GAIN_DISARMING) + 2 * nimbleness() + mental_bonus(INT);
}

int device_skill()
{
    return player.misc.save_skill + practice(GAIN_DEVICES) + mental_bonus(INT);
}

int saving_skill()
{
    return player.misc.save_skill + practice(GAIN_SAVING) + mental_bonus(WIS);
}

bool saving_throw()
{
    return percent_chance(saving_skill());
}

} // namespace zovar
