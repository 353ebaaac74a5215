/*
 * Plays the player's side of a duel through the game's own commands. act_against() takes the first
 * thing that applies: a potion, a spell, or a step, which at close quarters leads onto the foe's
 * square. Potions and spells are chosen by typing the answers on the scripted keyboard before the
 * command is called, so the keys must match the order of its questions. For spells,
 * learn_attack_spells() must have run first; without any known, the character drinks and steps
 * only.
 */
#include "duels/tactics.h"

#include "base/bits.h"
#include "base/geometry.h"
#include "base/text.h"
#include "catalogue/creatures.h"
#include "catalogue/objects.h"
#include "catalogue/spells.h"
#include "character/advancement.h"
#include "character/spellcraft.h"
#include "commands/casting.h"
#include "commands/movement.h"
#include "commands/quaff.h"
#include "duels/reference.h"
#include "magic/spells.h"
#include "support/staging.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace zovar::duels {
namespace {

struct attack_spell {
    arcane_spell name{};
    object_id book = NOTHING;
    int mean_damage = 0;
    // Zero means that no breath flag of a foe rules the spell out.
    std::uint32_t resisted_by = 0;

    [[nodiscard]] int number() const { return static_cast<int>(name); }
};

/// The strongest first.
constexpr std::array<attack_spell, 6> ATTACK_SPELLS{{
    {arcane_spell::fire_ball, MAGES_GUIDE_TO_POWER, 72, RS_BREATH_FIRE},
    {arcane_spell::frost_ball, MAGES_GUIDE_TO_POWER, 48, RS_BREATH_FROST},
    {arcane_spell::fire_bolt, MAGICK_II, 40, RS_BREATH_FIRE},
    {arcane_spell::frost_bolt, MAGICK_I, 27, RS_BREATH_FROST},
    {arcane_spell::lightning_bolt, MAGICK_I, 18, RS_BREATH_LIGHTNING},
    {arcane_spell::magic_missile, BEGINNERS_MAGICK, 7},
}};

/// The pack letter of a kind, if it is carried.
std::optional<char> letter_of(object_id kind)
{
    const auto found = std::ranges::find(pack_items(), kind, &object_rec::kind);
    if (found == pack_items().end())
        return std::nullopt;
    return menu_letter(static_cast<int>(found - pack_items().begin()));
}

bool quaff(object_id kind)
{
    const std::optional<char> letter = letter_of(kind);
    if (!letter)
        return false;
    // The letter is typed first, as the command reads it when it asks what to drink. A false
    // result means that nothing was typed and the turn is still free.
    keyboard.type(std::string{*letter});
    potion();
    return true;
}

bool drink_what_is_needed()
{
    const player_status& status = player.status;
    const bool badly_hurt = 2 * player.misc.hp < player.misc.max_hp;
    const bool exposed = status.invuln_turns == 0;
    // The chain stops at the first potion drunk, so a turn takes at most one. A missing kind falls
    // through: someone badly hurt without a healing potion can still come to the cure at the end.
    // At 24 of 50 hit points one is badly hurt, at 25 not yet. Blindness or confusion with one
    // turn left is not worth a potion.
    return (exposed && quaff(POTION_OF_INVULNERABILITY)) || (badly_hurt && quaff(POTION_OF_HEALING)) ||
           (status.fast_turns == 0 && quaff(POTION_OF_HASTE_SELF)) ||
           (exposed && status.heat_res_turns == 0 && quaff(POTION_OF_RESIST_HEAT)) ||
           (is_afraid() && status.hero_turns == 0 && quaff(POTION_OF_HEROISM)) ||
           ((badly_hurt || status.blind_turns > 1 || status.confused_turns > 1) &&
            quaff(POTION_OF_CURE_CRITICAL_WOUNDS));
}

bool can_cast(const attack_spell& spell)
{
    return (known_spells & bit(spell.number())) != 0 && letter_of(spell.book) &&
           player_spell(spell.number()).mana <= player.misc.mana;
}

bool mana_lasts_to_kill(const attack_spell& spell, const monster_rec& foe)
{
    // Whole casts only, less the share that fails. With 20 mana at 6 a cast there are 3; at 7
    // damage and 25% failure that makes 3 * 7 * 75 / 100 = 15, enough for a foe with up to 15 hit
    // points.
    const int casts = player.misc.mana / player_spell(spell.number()).mana;
    return (race_of(foe).spell_flags & spell.resisted_by) == 0 &&
           casts * spell.mean_damage * (100 - casting_fail_percent(spell.number())) / 100 >= foe.hp;
}

/// The strongest that the mana suffices for. Failing that the missile, which does most for its mana, unless
/// the foe is within reach of a better weapon.
std::optional<attack_spell> choose_spell(const monster_rec& foe)
{
    for (const attack_spell& spell : ATTACK_SPELLS) {
        if (can_cast(spell) && mana_lasts_to_kill(spell, foe))
            return spell;
    }
    const attack_spell& missile = ATTACK_SPELLS.back();
    const bool weapon_is_better =
        foe.player_range == 1 && player.misc.to_dam >= missile.mean_damage && !is_afraid();
    return can_cast(missile) && !weapon_is_better ? std::optional(missile) : std::nullopt;
}

direction way_to(position target)
{
    const position gap = target - player_position();
    // Clamping turns any gap into a single step: 3 rows up and 5 columns right becomes one
    // diagonal step up and right.
    const position step{std::clamp(gap.row, -1, 1), std::clamp(gap.col, -1, 1)};
    return *std::ranges::find(COMPASS, step, [](direction way) { return neighbour({}, way); });
}

direction next_step(const monster_rec& foe)
{
    // Someone afraid of a foe that stays put backs off from its side, and otherwise waits. From a
    // foe that follows there is no retreat, so fear changes nothing here.
    const bool follows = race_of(foe).behaves(RM_MOVES);
    if (is_afraid() && !follows)
        return foe.player_range == 1 ? opposite(way_to(foe.where())) : direction::here;
    // Whoever takes the last step gives away the first blow.
    return follows && foe.player_range == 2 ? direction::here : way_to(foe.where());
}

bool cast_at(const monster_rec& foe)
{
    const position gap = foe.where() - player_position();
    // A spell flies in one of eight directions, so a gap of 2 and -2 will do, but 1 and 2 will
    // not. All refusals come before any key is typed, which leaves the turn free for a step.
    const bool in_line = gap.row == 0 || gap.col == 0 || std::abs(gap.row) == std::abs(gap.col);
    if (known_spells == 0 || !in_line || is_blind() || is_confused())
        return false;
    const std::optional<attack_spell> spell = choose_spell(foe);
    if (!spell)
        return false;

    // The lowest flag of the book is the number of its first spell, and the menu counts from
    // there: if that is 4, spell 6 is the third entry. The keys are then the book, the spell and
    // the direction.
    const int first_in_book = set_bits(object_kinds[spell->book].flags)[0];
    keyboard.type(std::string{*letter_of(spell->book), menu_letter(spell->number() - first_in_book),
                              static_cast<char>('0' + static_cast<int>(way_to(foe.where())))});
    cast_magic();
    keyboard.keys.clear(); // a spell that fails leaves its direction unread
    return true;
}

} // namespace

void learn_attack_spells()
{
    for (const attack_spell& spell : ATTACK_SPELLS) {
        if (player_spell(spell.number()).level > player.misc.level)
            continue;
        known_spells |= bit(spell.number());
        // Spells that share a book find it already in the pack, so only one copy is carried.
        if (!letter_of(spell.book))
            carry(spell.book);
    }
    // Marked as tried too, so that no cast in a duel is a first one. Mana is reckoned after the
    // spells are known.
    tried_spells = known_spells;
    rescale_mana();
}

void tend_poison()
{
    // With 40 hit points, only poison of more than 10 turns is worth the potion; less is left to
    // wear off. Without the potion the turn simply passes.
    if (player.status.poison_turns > player.misc.hp / 4)
        quaff(POTION_OF_NEUTRALIZE_POISON);
}

void act_against(const monster_rec& foe)
{
    if (drink_what_is_needed() || cast_at(foe))
        return;
    step_player(next_step(foe), pickup::off);
}

} // namespace zovar::duels
