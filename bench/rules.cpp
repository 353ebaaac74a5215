// How long the game itself takes, with no display and no disk.

#include "base/random.h"
#include "dungeon/level_setup.h"
#include "level/creature_list.h"
#include "level/spawning.h"
#include "level/squares.h"
#include "shell/files/saved_game.h"
#include "shell/turn.h"
#include "stores/stock.h"
#include "support/fresh_state.h"
#include "support/staging.h"
#include "terminal/keys.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "zovar/game.h"

#include <benchmark/benchmark.h>

namespace zovar {
namespace {

/// The most creatures that the turn leaves on a level without thinning them out.
constexpr int CROWD_END = 115;

/// A level is played for so long, and then replaced while the clock is stopped.
constexpr int TURNS_PER_LEVEL = 200;

/// Shows nothing, and spends every turn searching.
class idle_display final : public display {
public:
    bool open() override { return true; }
    void close() override {}
    void present(const screen_image& /*image*/) override {}
    void repaint() override {}
    input_event wait_for_key() override { return {.key = at_more_prompt ? ESCAPE : key_code{'s'}}; }
    std::optional<input_event> poll_key() override { return std::nullopt; }
    [[nodiscard]] bool keys_interrupt() const override { return true; }
    void bell() override {}
};

void start_game(std::int64_t depth)
{
    static idle_display nowhere;
    reset_game_state();
    attach_display(nowhere);
    hire_store_owners();
    dungeon_level = static_cast<std::int16_t>(depth);
    given_character();
}

void enter_ordinary_level()
{
    given_character(WARRIOR, 20);
    carried_items.fill({});
    pack_count = equipment_count = pack_weight = 0;
    wear(STORE_BRASS_LANTERN, SLOT_LIGHT);
    player.status.invuln_turns = 2 * TURNS_PER_LEVEL;
    prepare_level();
    enter_level();
}

void enter_crowded_level()
{
    enter_ordinary_level();
    spawn_random_creatures(std::max(CROWD_END - monsters_end, 0), 0, wakefulness::awake);
    for (const int slot : creature_slots())
        monster_list[slot].sleep = 0;
}

/// The whole crowd is as near to the player as there is room, so that all of it acts.
void enter_besieged_level()
{
    enter_ordinary_level();
    for (const int slot : creature_slots())
        purge_creature(slot);
    for (int reach = 1; monsters_end < CROWD_END; ++reach) {
        for (const position at : around(player_position(), reach).within(inner_area())) {
            if (monsters_end < CROWD_END && cell_at(at).is_vacant())
                spawn_creature(at, creature_kind_for_depth(dungeon_level), wakefulness::awake);
        }
    }
}

void build_level(benchmark::State& state)
{
    start_game(state.range());
    for ([[maybe_unused]] const auto round : state)
        prepare_level();
}

void game_turn_on(benchmark::State& state, void (*enter)())
{
    start_game(state.range());
    while (state.KeepRunningBatch(TURNS_PER_LEVEL)) {
        state.PauseTiming();
        enter();
        state.ResumeTiming();
        for (int turn = 0; turn < TURNS_PER_LEVEL; ++turn) {
            advance_world();
            player_acts();
            finish_turn();
        }
    }
}

/// A crowded level, full stores, and something remembered of every creature.
void start_full_game()
{
    start_game(30);
    for (int day = 0; day < 10; ++day)
        daily_store_turnover();
    for (monster_memory& memory : creature_memory)
        memory.kills = 1;
    enter_crowded_level();
}

void encode_game(benchmark::State& state)
{
    start_full_game();
    for ([[maybe_unused]] const auto round : state)
        benchmark::DoNotOptimize(encode_save(capture_game(), 0));
}

void decode_game(benchmark::State& state)
{
    start_full_game();
    const std::string file = encode_save(capture_game(), 0);
    for ([[maybe_unused]] const auto round : state) {
        const std::optional<saved_game> save = decode_save(file);
        if (!save || !is_playable(*save))
            return state.SkipWithError("the save was refused");
        install_game(*save);
    }
}

BENCHMARK(build_level)->ArgName("depth")->Arg(0)->Arg(1)->Arg(25)->Arg(50)->Arg(100);
BENCHMARK_CAPTURE(game_turn_on, ordinary_level, enter_ordinary_level)
    ->ArgName("depth")
    ->Arg(1)
    ->Arg(20)
    ->Arg(40);
BENCHMARK_CAPTURE(game_turn_on, crowded_level, enter_crowded_level)
    ->ArgName("depth")
    ->Arg(1)
    ->Arg(20)
    ->Arg(40);
BENCHMARK_CAPTURE(game_turn_on, besieged_level, enter_besieged_level)
    ->ArgName("depth")
    ->Arg(1)
    ->Arg(20)
    ->Arg(40);
BENCHMARK(encode_game);
BENCHMARK(decode_game);

} // namespace
} // namespace zovar
