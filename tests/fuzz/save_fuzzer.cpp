// An input is a save file without its chain: the version, and then the plain bytes. In the chained form every
// change would garble the byte behind it too, and few files would get as far as being played.

#include "base/random.h"
#include "catalogue/objects.h"
#include "character/burden.h"
#include "character/spellcraft.h"
#include "dungeon/level_setup.h"
#include "fuzz/seeds.h"
#include "items/flavours.h"
#include "items/generation.h"
#include "items/magic_roll.h"
#include "items/pack.h"
#include "level/floor_objects.h"
#include "level/spawning.h"
#include "level/squares.h"
#include "shell/files/saved_game.h"
#include "shell/tombstone.h"
#include "shell/turn.h"
#include "stores/stock.h"
#include "support/fresh_state.h"
#include "support/scripted_display.h"
#include "support/staging.h"
#include "terminal/keys.h"
#include "terminal/screen.h"
#include "view/sidebar.h"
#include "whole_game/random_player.h"
#include "zovar/game.h"

#include <algorithm>
#include <cstring>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace zovar {
namespace {

scripted_display terminal;

void start_afresh()
{
    reset_game_state();
    terminal = {};
    attach_display(terminal);
}

object_rec random_object()
{
    object_rec item = copy_object_kind(static_cast<object_id>(rand_below(DUNGEON_KIND_COUNT)));
    roll_object_magic(item, MAX_OBJECT_LEVEL);
    return item;
}

void equip_for_anything()
{
    wear(LONGSWORD, SLOT_WEAPON);
    wear(CHAIN_MAIL, SLOT_BODY);
    wear(BRASS_LANTERN, SLOT_LIGHT);
    for (const object_id kind : {BEGINNERS_MAGICK, BEGINNERS_HANDBOOK, IRON_SPIKE, FLASK_OF_OIL})
        carry(kind);
    while (pack_count < PACK_SLOTS - 1)
        pack_insert(random_object());
    given_score(STR, MAX_SCORE);
    update_spells_and_mana();
}

/// A few turns reach only what is close by.
void crowd_the_player()
{
    constexpr std::array FEATURES{CLOSED_DOOR, OPEN_DOOR,      RUBBLE,           ARROW_TRAP,
                                  TRAP_DOOR,   DOWN_STAIRCASE, LARGE_IRON_CHEST, GENERAL_STORE_ENTRANCE};
    for (const position at : around(player_position(), 2).within(inner_area())) {
        if (!cell_at(at).is_vacant() || cell_at(at).holds_object())
            continue;
        if (one_in(8)) {
            spawn_creature(at, creature_kind_for_depth(dungeon_level), wakefulness::awake);
        } else if (one_in(2)) {
            const object_id feature = random_entry(FEATURES);
            roll_object_magic(place_object(at, feature), dungeon_level);
            if (feature == CLOSED_DOOR || feature == RUBBLE)
                cell_at(at).terrain = TER_BLOCKED;
        }
    }
}

std::string seed_save(class_id profession, int depth, file_version version)
{
    start_afresh();
    set_rng_seed(100 * profession + depth);
    given_character(profession, 30);
    given_real_level(depth);
    equip_for_anything();
    crowd_the_player();
    for (const monster_rec& creature : monster_list)
        memory_of(creature).kills = 1;

    saved_game save = capture_game();
    save.version = version;
    return version_bytes(version) + unchained(encode_save(save, 0).substr(VERSION_SIZE));
}

std::vector<std::string> seed_saves()
{
    std::vector<std::string> seeds;
    for (const class_id profession : {WARRIOR, MAGE, PRIEST}) {
        for (const int depth : {0, 3, 20, 50})
            seeds.push_back(seed_save(profession, depth, CURRENT_VERSION));
    }
    seeds.push_back(seed_save(ROGUE, 0, {5, 0, 14}));
    seeds.push_back(seed_save(PALADIN, 1, {5, 2, 1}));
    return seeds;
}

/// Keys that could lead to a file being written: saving, the control prefix and the character screen.
bool is_forbidden(char key)
{
    return key == control('X') || key == '^' || key == 'C';
}

/// Plays from level to level until the keys or the turns run out, or the character dies.
void play_some_turns(std::uint32_t seed)
{
    constexpr int MOST_TURNS = 100;
    constexpr int MOST_KEYS = 200;
    terminal.when_out_of_keys = [someone = random_player(seed), keys_left = MOST_KEYS]() mutable {
        if (--keys_left < 0)
            throw out_of_keys{};
        terminal.type(someone.next_keys());
        std::ranges::replace_if(terminal.keys, is_forbidden, ESCAPE);
    };

    try {
        enter_level();
        for (int turn = 0; turn < MOST_TURNS && !death_flag; ++turn) {
            advance_world();
            player_acts();
            finish_turn();
            if (leave_level && !death_flag) {
                prepare_level();
                enter_level();
            }
        }
    } catch (const out_of_keys&) {
        return;
    }
}

void restore_and_play(const saved_game& save, std::uint32_t seed)
{
    start_afresh();
    set_rng_seed(seed);
    install_game(save);
    burden_check();
    daily_store_turnover();
    shuffle_flavours();
    draw_sidebar();
    play_some_turns(seed);

    // Whatever the game can write, it must be able to read.
    if (!leave_level && !is_playable(decode_save(encode_save(capture_game(), 0)).value()))
        std::abort();

    terminal.keys.clear();
    terminal.type(has_won ? " \r " : "\r ");
    if (has_won)
        retire_winner();
    rip_screen();
}

} // namespace
} // namespace zovar

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zovar::offer_seeds(*argc, *argv, zovar::seed_saves());
    return 0;
}

/// Mostly leaves the layout alone and gives fields the values at the ends of their ranges. The character and
/// the pack come first in a file, and get more than their share.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed)
{
    constexpr std::size_t CHARACTER_BYTES = 2000;
    constexpr std::array<std::uint32_t, 8> EXTREMES{0,         1,        INT8_MAX,  UINT32_MAX,
                                                    INT16_MAX, 1U << 15, INT32_MAX, 1U << 31};
    std::minstd_rand chance(seed);
    if (size < CHARACTER_BYTES || chance() % 4 == 0)
        return LLVMFuzzerMutate(data, size, max_size);

    for (auto changes = 1 + chance() % 4; changes > 0; --changes) {
        const std::size_t reach = chance() % 2 == 0 ? CHARACTER_BYTES : size;
        const std::size_t width = std::size_t{1} << chance() % 3;
        const std::size_t offset = chance() % (reach - width);
        const std::uint32_t value = chance() % 4 == 0 ? chance() : EXTREMES[chance() % EXTREMES.size()];
        std::memcpy(data + offset, &value, width);
    }
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zovar;
    const std::string input(data, data + size);
    const std::size_t body = std::min(size, VERSION_SIZE);
    const std::optional<saved_game> save =
        decode_save(input.substr(0, body) + chained(0, input.substr(body)));
    if (save && !save->is_dead() && is_playable(*save))
        restore_and_play(*save, std::hash<std::string>{}(input));
    return 0;
}
