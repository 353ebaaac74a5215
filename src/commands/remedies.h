#pragma once

#include "character/abilities.h"
#include "character/health.h"
#include "commands/item_use.h"
#include "magic/conditions.h"

namespace zovar {

// The good that food and potions do alike, and how each is noticed.

inline notice heal(int amount)
{
    return noticed_only_if(heal_wounds(amount));
}

inline notice cure(std::int16_t& counter)
{
    return noticed_only_if(cut_short(counter));
}

inline notice restore(ability which, std::string_view message)
{
    return announced_if(restore_stat(which), message);
}

} // namespace zovar
