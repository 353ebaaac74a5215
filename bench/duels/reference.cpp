/*
 * Builds the characters that the measurements use, straight in the game's global state.
 * roll_novice() wipes what the last character left behind and goes through creation; become() then
 * adds the room, the growth, the spells and the belongings. The totals for equipment and burden
 * come last, when everything is worn or carried.
 */
#include "duels/reference.h"

#include "catalogue/objects.h"
#include "character/abilities.h"
#include "character/advancement.h"
#include "character/birth.h"
#include "character/burden.h"
#include "character/equipment.h"
#include "commands/wearing.h"
#include "duels/tactics.h"
#include "items/pack.h"
#include "shell/creation.h"
#include "support/staging.h"
#include "zovar/game.h"

namespace zovar::duels {
namespace {

void grow_to(int level, int ability_potions)
{
    player_misc& misc = player.misc;
    misc.level = level;
    // The experience at which the level before is left, that is, the least for this level. Level 1
    // has none before it and starts at 0.
    misc.exp = misc.peak_exp = level > 1 ? experience_to_leave(level - 1) : 0;
    for (int potion = 0; potion < ability_potions; ++potion) {
        for (const ability which : {STR, INT, DEX, CON})
            boost_stat(which);
    }
    // Level and abilities are settled first, so that the hit points reflect both.
    rescale_hit_points();
    misc.hp = misc.max_hp;
}

void put_on(const gear& piece)
{
    object_rec item = copy_object_kind(piece.kind);
    item.number = 1;
    item.flags |= piece.powers;
    // A sword with plus 4 gets 4 to hit and 4 to damage. Armour adds its plus to any bonus that
    // the kind already has.
    if (item.is_melee_weapon())
        item.to_hit = item.to_dam = piece.plus;
    else if (item.has(IF_SPEED))
        item.p1 = piece.plus;
    else
        item.to_ac += piece.plus;
    wear_item(pack_insert(item));
}

} // namespace

void roll_novice(class_id profession)
{
    given_character(profession);
    player.misc = {};
    player.misc.is_male = true;
    // A death in the last fight must not carry over to the new character.
    death_flag = hard_to_wield = false;
    pack_slowdown = 0;
    known_spells = lost_spells = 0;
    carried_items.fill({});

    roll_character_stats();
    build_background();
    roll_physique();
    join_class(profession);
    roll_starting_gold();
    give_starting_kit();
    keyboard.top_lines.clear();
}

void become(const reference& who)
{
    roll_novice(who.profession);
    // Row 7 / 2 + 1 = 4 and column 17 / 3 = 5, which leaves space on the right for a foe.
    given_room(ARENA.bottom, ARENA.right, {ARENA.bottom / 2 + 1, ARENA.right / 3});
    dungeon_level = who.depth;

    grow_to(who.level, who.owned.ability_potions);
    // Has to follow grow_to(), because the level decides which spells are learned.
    if (who.profession == MAGE)
        learn_attack_spells();
    put_on({STORE_BRASS_LANTERN});
    for (const gear& piece : who.owned.worn)
        put_on(piece);
    for (const auto& [kind, count] : who.owned.potions)
        carry(kind, count);
    sum_equipment_bonuses();
    burden_check();
}

} // namespace zovar::duels
