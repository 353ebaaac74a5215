/*
 * Gives each attack its element, damage and name, and hands it to the projectile code. Bolts roll
 * dice at each casting, while balls have fixed damage.
 */
#include "magic/attack_spells.h"

#include "base/random.h"
#include "magic/projectiles.h"

namespace zovar {

void magic_missile(direction way)
{
    launch_bolt(EL_MISSILE, way, dice_total({2, 6}), "Magic Missile");
}

void lightning_bolt(direction way)
{
    launch_bolt(EL_LIGHTNING, way, dice_total({4, 8}), "Lightning Bolt");
}

void frost_bolt(direction way)
{
    launch_bolt(EL_FROST, way, dice_total({6, 8}), "Frost Bolt");
}

void fire_bolt(direction way)
{
    // Nine to 72 points, so the best roll equals the fire ball.
    launch_bolt(EL_FIRE, way, dice_total({9, 8}), "Fire Bolt");
}

void stinking_cloud(direction way)
{
    launch_ball(EL_POISON_GAS, way, 12, "Stinking Cloud");
}

void fire_ball(direction way)
{
    launch_ball(EL_FIRE, way, 72, "Fire Ball");
}

} // namespace zovar
