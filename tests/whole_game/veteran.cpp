/*
 * Builds a character ready for a given depth, straight through the game's own routines rather than
 * by keys. Birth comes first, then scores, experience, gear and supplies, and last the level
 * itself. The passed luck makes the choices here and also seeds the game's generator, so one seed
 * settles both.
 */
#include "whole_game/veteran.h"

#include "base/random.h"
#include "catalogue/characters.h"
#include "catalogue/objects.h"
#include "character/abilities.h"
#include "character/advancement.h"
#include "character/birth.h"
#include "character/spellcraft.h"
#include "dungeon/level_setup.h"
#include "items/flavours.h"
#include "items/magic_roll.h"
#include "items/pack.h"
#include "shell/creation.h"
#include "shell/turn.h"
#include "stores/stock.h"
#include "support/staging.h"
#include "zovar/game.h"

#include <algorithm>

namespace zovar {
namespace {

object_rec found_object(object_id kind)
{
    // Magic is rolled for the greatest object level, whatever the depth of the character.
    object_rec item = copy_object_kind(kind);
    roll_object_magic(item, MAX_OBJECT_LEVEL);
    return item;
}

object_id kind_between(object_id first, object_id last, chance& luck)
{
    // Both ends are included: ids 10 to 12 draw from 0 to 2. The ids must run without gaps of
    // another kind.
    return static_cast<object_id>(first + luck.below(last - first + 1));
}

void be_born(class_id profession, chance& luck)
{
    player.misc.name = "Veteran";
    player.misc.is_male = luck.one_in(2);
    // Races are drawn until one has the bit of this class set: for class 2, a mask of binary 101
    // passes and 011 is drawn again.
    do
        player.misc.race_index = static_cast<race_id>(luck.below(RACE_COUNT));
    while ((player_race().class_mask >> profession & 1) == 0);
    roll_character_stats();
    build_background();
    roll_physique();
    join_class(profession);
    give_starting_kit();
    player.status.food = 7500;
    player.status.digestion = 2;
}

void dress(chance& luck)
{
    const struct {
        int slot;
        object_id first;
        object_id last;
    } wardrobe[] = {
        {SLOT_WEAPON, MAIN_GAUCHE, SLING},
        {SLOT_HEAD, SOFT_LEATHER_CAP, JEWEL_ENCRUSTED_CROWN},
        {SLOT_NECK, AMULET_OF_WISDOM, AMULET_OF_ADORNMENT},
        {SLOT_BODY, ROBE, RIBBED_PLATE_ARMOUR},
        {SLOT_ARM, SMALL_LEATHER_SHIELD, LARGE_METAL_SHIELD},
        {SLOT_HANDS, LEATHER_GLOVES, GAUNTLETS},
        {SLOT_RIGHT_RING, RING_OF_STRENGTH, RING_OF_ADORNMENT},
        {SLOT_LEFT_RING, RING_OF_WEAKNESS, RING_OF_SLAYING},
        {SLOT_FEET, SOFT_LEATHER_SHOES, HARD_LEATHER_BOOTS},
        {SLOT_CLOAK, CLOAK, CLOAK},
        {SLOT_LIGHT, STORE_BRASS_LANTERN, STORE_BRASS_LANTERN},
    };
    for (const auto& [slot, first, last] : wardrobe)
        wear(found_object(kind_between(first, last, luck)), slot);
}

void take_up_books()
{
    if (player_class().realm == magic_realm::none)
        return;
    const int first = player_class().realm == magic_realm::arcane ? BEGINNERS_MAGICK : BEGINNERS_HANDBOOK;
    // Only the three books after the first are added, which relies on four consecutive ids.
    for (int book = first + 1; book < first + 4; ++book)
        carry(static_cast<object_id>(book));
}

} // namespace

void given_veteran(class_id profession, int depth, chance& luck)
{
    // This has to precede everything that draws from the game's generator, starting with the two
    // seeds below.
    set_rng_seed(luck.below(RNG_MODULUS));
    flavour_seed = rng_step();
    town_layout_seed = rng_step();
    shuffle_flavours();
    hire_store_owners();
    be_born(profession, luck);
    // These replace the scores rolled at birth, and lie between the two limits, both included.
    for (const ability which : ABILITIES)
        given_score(which, PLAIN_SCORE_LIMIT + luck.below(MAX_SCORE - PLAIN_SCORE_LIMIT + 1));
    // Depth 5 asks for level 15. Gaining a quarter each time keeps the loop short, and the 10 gets
    // it moving from zero.
    while (player.misc.level < std::min(depth + 10, MAX_PLAYER_LEVEL))
        gain_experience(player.misc.exp / 4 + 10);
    player.misc.gold = luck.below(50'000);
    dress(luck);
    take_up_books();
    // Filling up comes last, so that the books find room.
    restock_pack(luck);

    character_ready = true;
    game_turn = 0;
    // The depth must be set before the level is prepared.
    dungeon_level = static_cast<std::int16_t>(depth);
    prepare_level();
    enter_level();
}

void restock_pack(chance& luck)
{
    // Two slots stay free for finds.
    while (pack_count < PACK_SLOTS - 2) {
        // Mostly scrolls, potions, wands and staffs, since those are what gets used up.
        const object_rec item = found_object(
            luck.one_in(3) ? kind_between(MUSHROOM_OF_POISON, BROKEN_STICK, luck)
                           : kind_between(SCROLL_OF_ENCHANT_WEAPON_TO_HIT, STAFF_OF_DARKNESS, luck));
        // The first item refused ends the refill, even if another might still fit.
        if (!pack_can_take(item))
            return;
        pack_insert(item);
    }
}

} // namespace zovar
