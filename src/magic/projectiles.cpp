#include "magic/projectiles.h"

#include "base/counter.h"
#include "catalogue/creatures.h"
#include "character/advancement.h"
#include "character/health.h"
#include "combat/creature_damage.h"
#include "combat/creature_names.h"
#include "combat/drops.h"
#include "items/fragility.h"
#include "level/creature_list.h"
#include "level/floor_objects.h"
#include "level/squares.h"
#include "level/visibility.h"
#include "magic/bewitching.h"
#include "magic/reach.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "view/map_view.h"
#include "view/sight.h"

#include <algorithm>
#include <optional>

namespace zovar {

namespace {

constexpr int BURST_RADIUS = 2;
constexpr map_glyph SPARK{'*', RED};

struct element_traits {
    std::uint16_t weakness = 0;                ///< the `RD_` bit of the kinds that take double damage
    std::uint32_t breath = 0;                  ///< the `RS_` bit of the kinds that take a quarter
    item_test destroys = item_hurt_by_nothing; ///< of what lies on the floor
};

element_traits get_flags(element_type element)
{
    switch (element) {
    case EL_MISSILE:    return {};
    case EL_LIGHTNING:  return {RD_HURT_LIGHT, RS_BREATH_LIGHTNING, item_hurt_by_lightning};
    case EL_POISON_GAS: return {RD_HURT_POISON, RS_BREATH_GAS};
    case EL_ACID:       return {RD_HURT_ACID, RS_BREATH_ACID, floor_item_hurt_by_acid};
    case EL_FROST:      return {RD_HURT_FROST, RS_BREATH_FROST, item_hurt_by_frost};
    case EL_FIRE:       return {RD_HURT_FIRE, RS_BREATH_FIRE, floor_item_hurt_by_fire};
    case EL_HOLY_ORB:   return {RD_EVIL};
    }
    show_message("ERROR in get_flags()\n");
    return {};
}

int damage_to_kind(const monster_race& race, const element_traits& traits, int damage)
{
    if (race.is(traits.weakness))
        return 2 * damage;
    return (race.spell_flags & traits.breath) != 0 ? damage / 4 : damage;
}

/// The player's own magic shows them how a creature that they see takes it.
void learn_how_it_takes(const monster_rec& creature, const element_traits& traits)
{
    if (!creature.visible)
        return;
    const monster_race& race = race_of(creature);
    if (race.is(traits.weakness))
        memory_of(creature).defence_seen |= traits.weakness;
    else
        memory_of(creature).spells_seen |= race.spell_flags & traits.breath;
}

/// While it lives, the square of a creature is lit by the magic that strikes it.
class impact_glow {
public:
    explicit impact_glow(position at) : cell(cell_at(at)), was_lit(cell.has(CELL_LIT))
    {
        cell.set(CELL_LIT);
        update_creature_visibility(cell.creature);
    }
    ~impact_glow()
    {
        if (!was_lit)
            cell.clear(CELL_LIT);
    }
    impact_glow(const impact_glow&) = delete;
    impact_glow& operator=(const impact_glow&) = delete;

private:
    cave_cell& cell;
    bool was_lit;
};

void draw_spark(position at)
{
    if (!is_blind())
        draw_on_map(at, SPARK);
}

/// Shows a spark flying from the player, and says where it is stopped: on a creature or before an obstacle.
/// One that meets neither fades away.
std::optional<position> fly(direction way)
{
    position last = player_position();
    redraw_cell(last);
    for (const position at : squares_along(way)) {
        if (!cell_at(at).is_floor())
            return last;
        if (cell_at(at).holds_creature())
            return at;
        draw_spark(at);
        refresh_screen();
        redraw_cell(at);
        last = at;
    }
    return std::nullopt;
}

/// Destroys what the element does around a centre, doors included, and then hands each open square to
/// `strike` with the number that the damage there is divided by. The sparks drawn meanwhile are shown and
/// wiped.
template <typename Strike>
void burst(position centre, const element_traits& traits, Strike strike)
{
    const rectangle block = around(centre, BURST_RADIUS).within(inner_area());
    const auto in_radius = [centre](position at) { return range_between(centre, at) <= BURST_RADIUS; };

    for (const position at : block) {
        if (!in_radius(at) || !line_is_clear(centre, at))
            continue;
        if (cell_at(at).holds_object() && traits.destroys(object_at(at)))
            clear_cell_object(at);
        if (cell_at(at).is_floor())
            strike(at, range_between(centre, at) + 1);
    }
    refresh_screen();
    for (const position at : block)
        if (in_radius(at))
            redraw_cell(at);
}

void report_ball(std::string_view name, int enveloped, int killed)
{
    if (enveloped > 0)
        show_message(enveloped == 1 ? "The %s envelops a creature!" : "The %s envelops several creatures!",
                     name);
    if (killed > 0)
        show_message(killed == 1 ? "There is a scream of agony!" : "There are several screams of agony!");
}

/// A kill by a breath is none of the player's: it brings neither experience nor a message.
void catch_in_breath(int slot, int damage, int breather)
{
    monster_rec& creature = monster_list[slot];
    creature.sleep = 0;
    add_capped(creature.hp, -damage);
    if (!creature.is_dead())
        return;
    const std::uint32_t drops_seen = creature_death_drops(creature.where(), race_of(creature).move_flags);
    if (creature.visible)
        remember_drops(memory_of(creature), drops_seen);
    remove_creature(slot, breather);
}

} // namespace

void launch_bolt(element_type element, direction way, int damage, std::string_view name)
{
    const element_traits traits = get_flags(element);
    const std::optional<position> target = fly(way);
    if (!target || !cell_at(*target).holds_creature())
        return;

    {
        const impact_glow glow(*target);
        refresh_screen();
    }
    const monster_rec& creature = creature_at(*target);
    show_message("The %s strikes %s.", name, creature_name(creature));
    learn_how_it_takes(creature, traits);
    const int dealt = damage_to_kind(race_of(creature), traits, damage);
    hurt_and_report(cell_at(*target).creature, dealt, dealt > 0 ? AGONY : hurt_report{});
}

void launch_ball(element_type element, direction way, int damage, std::string_view name)
{
    const element_traits traits = get_flags(element);
    const std::optional<position> centre = fly(way);
    if (!centre)
        return;

    int enveloped = 0;
    int killed = 0;
    burst(*centre, traits, [&](position at, int falloff) {
        if (!cell_at(at).holds_creature())
            return draw_spark(at);
        const impact_glow glow(at);
        const monster_rec& creature = creature_at(at);
        ++enveloped;
        learn_how_it_takes(creature, traits);
        if (hurt_creature(cell_at(at).creature, damage_to_kind(race_of(creature), traits, damage) / falloff))
            ++killed;
    });
    report_ball(name, enveloped, killed);
    advance_levels();
}

void creature_breath(element_type element, position centre, int damage, std::string_view cause, int breather)
{
    const element_traits traits = get_flags(element);
    burst(centre, traits, [&](position at, int falloff) {
        if (!has_status(ST_BLIND))
            draw_on_map(at, SPARK);
        const cave_cell& cell = cell_at(at);
        if (cell.holds_creature())
            catch_in_breath(cell.creature, damage_to_kind(race_of(creature_at(at)), traits, damage) / falloff,
                            breather);
        else if (cell.holds_player())
            element_strikes_player(element, std::max(damage / falloff, 1), cause);
    });
}

} // namespace zovar
