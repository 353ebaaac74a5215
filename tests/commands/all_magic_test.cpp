/*
 * Tries items, spells and prayers in a range of places and checks that no internal error is
 * reported, that the invariants hold, and that the item was spent or the spell marked as tried.
 * For each one set_scene() builds a new character and place, the test fills the pack, and use()
 * runs the command with the first keys while a handler answers later questions.
 */
#include "base/bits.h"
#include "catalogue/creatures.h"
#include "catalogue/objects.h"
#include "commands/casting.h"
#include "commands/devices.h"
#include "commands/eat.h"
#include "commands/quaff.h"
#include "commands/read.h"
#include "dungeon/level_setup.h"
#include "level/squares.h"
#include "level/teleport.h"
#include "shell/turn.h"
#include "stores/stock.h"
#include "support/fixture.h"
#include "support/invariants.h"
#include "view/light.h"

#include <set>
#include <tuple>

namespace zovar {
namespace {

// Every item with an effect, every spell and every prayer, in every kind of place.

enum class place : std::uint8_t { town, room, top_left, top_right, bottom_left, bottom_right };

// The first parameter is the place, the second whether creatures stand around the player.
class AllMagic : public Game, public testing::WithParamInterface<std::tuple<place, bool>> {
protected:
    /// A master of the class, with something in hand and on the back for every effect to work on.
    void set_scene(class_id profession)
    {
        const auto [where, crowded] = GetParam();
        // Carried over the reset, so that each scene goes on with the random sequence instead of
        // replaying the same start.
        const std::int32_t luck = rng_state;
        start_afresh();
        rng_state = luck;
        given_character(profession, MAX_PLAYER_LEVEL);
        player.misc.save_skill = 30'000;
        player.misc.mana = player.misc.max_mana = 100;
        // Sets bits 0 to 30, so that no spell is turned down as unknown.
        known_spells = bit(31) - 1;
        go_to(where);
        wear(STILETTO, SLOT_WEAPON);
        wear(ROBE, SLOT_BODY);
        cell_at(player_position()).set(CELL_LIT);
        if (crowded)
            gather_crowd();
    }

    /// Types the keys, and answers whatever is asked next: with a direction, or else with the staff at `b`.
    void use(void (*command)(), std::string_view keys)
    {
        // Each use takes the next direction from COMPASS, turned into its digit key.
        const char way = static_cast<char>('0' + static_cast<int>(COMPASS[uses++ % COMPASS.size()]));
        terminal.when_out_of_keys = [&] {
            terminal.keys.push_back(top_line().starts_with("Which direction?") ? way : 'b');
        };
        run(command, keys);
        EXPECT_THAT(said(), Not(HasSubstr("Internal error")));
        EXPECT_EQ(broken_invariant(), std::nullopt);
    }

private:
    static void go_to(place where)
    {
        if (where == place::room)
            return;
        if (where == place::town) {
            hire_store_owners();
            dungeon_level = 0;
            prepare_level();
            enter_level();
            return;
        }
        const rectangle inner = inner_area();
        const position corner{
            where == place::top_left || where == place::top_right ? inner.top : inner.bottom,
            where == place::top_left || where == place::bottom_left ? inner.left : inner.right};
        // Carves a lit room around the corner, cut off at the edge of the inner area. The creature
        // index is kept, so that a creature already standing there stays tied to its cell.
        for (const position at : around(corner, 6).within(inner))
            cell_at(at) = {.creature = cell_at(at).creature, .terrain = TER_ROOM_LIT, .cell_bits = CELL_ROOM};
        move_player(corner);
        settle_view();
    }

    static void gather_crowd()
    {
        // Covers the five by five squares around the player, where about two in three vacant ones
        // get a creature.
        for (const position at : around(player_position(), 2).within(inner_area()))
            if (cell_at(at).is_vacant() && !one_in(3))
                given_creature(random_entry(monster_races).name, at).hp =
                    static_cast<std::int16_t>(rand_below(60));
    }

    std::size_t uses = 0;
};

using command_routine = void (*)();

command_routine command_for(object_category category)
{
    switch (category) {
    case TV_FOOD:     return eat;
    case TV_POTION_1:
    case TV_POTION_2: return potion;
    case TV_SCROLL_1:
    case TV_SCROLL_2: return scroll;
    case TV_WAND:     return wands;
    case TV_STAFF:    return staffs;
    default:          return nullptr;
    }
}

TEST_P(AllMagic, EveryItemWorks)
{
    std::set<std::pair<object_category, std::uint32_t>> tried;
    for (int kind = 0; kind < OBJECT_KIND_COUNT; ++kind) {
        const object_kind& entry = object_kinds[kind];
        const command_routine command = command_for(entry.tval);
        // Kinds that share both category and flags count as one effect, so only the first of them
        // is tried.
        if (command == nullptr || !tried.emplace(entry.tval, entry.flags).second)
            continue;
        SCOPED_TRACE(entry.name);
        set_scene(WARRIOR);
        object_rec& item = carry(static_cast<object_id>(kind));
        // A device stays in the pack after use, so its one charge must be spent; anything else
        // must have left its slot.
        const bool is_device = entry.tval <= TV_WAND;
        if (is_device)
            item.p1 = 1;
        else
            carry(STAFF_OF_LIGHT);
        use(command, "a");
        EXPECT_TRUE(is_device ? item.p1 == 0 : item.kind != kind) << said();
    }
}

TEST_P(AllMagic, EverySpellAndPrayerWorks)
{
    for (int kind = BEGINNERS_MAGICK; kind <= EXORCISMS_AND_DISPELLINGS; ++kind) {
        const bool arcane = object_kinds[kind].tval == TV_MAGIC_BOOK;
        // Each set bit in a book's flags is one spell, and its rank among them gives the letter to
        // type.
        const set_bits spells(object_kinds[kind].flags);
        for (int index = 0; index < spells.size(); ++index) {
            SCOPED_TRACE(testing::Message() << object_kinds[kind].name << ", spell " << index);
            set_scene(arcane ? MAGE : PRIEST);
            carry(static_cast<object_id>(kind));
            carry(STAFF_OF_LIGHT);
            given_luck([] { return rand_1_to(100) > 95; });
            use(arcane ? cast_magic : recite_prayer, std::string{'a', static_cast<char>('a' + index)});
            // The scene starts with nothing tried, so exactly this one bit must be set.
            EXPECT_EQ(tried_spells, bit(spells[index])) << said();
        }
    }
}

// Six places, each with and without a crowd, make twelve runs of both tests.
INSTANTIATE_TEST_SUITE_P(Everywhere, AllMagic,
                         testing::Combine(testing::Values(place::town, place::room, place::top_left,
                                                          place::top_right, place::bottom_left,
                                                          place::bottom_right),
                                          testing::Bool()));

} // namespace
} // namespace zovar
