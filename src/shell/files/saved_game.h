#pragma once

#include "base/geometry.h"
#include "shell/files/encoding.h"
#include "terminal/messages.h"
#include "zovar/inventory.h"
#include "zovar/level.h"
#include "zovar/player.h"
#include "zovar/store.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A save is a value. Saving is `capture_game` and `encode_save`; restoring is `decode_save`, `is_playable`
// and only then `install_game`. None of these touches the disk.
namespace zovar {

// The bits of `saved_game::options` beside the options themselves.
inline constexpr std::uint32_t SAVED_WINNER = 1U << 30;
inline constexpr std::uint32_t SAVED_DEAD = 1U << 31;

inline constexpr rectangle WHOLE_GRID{0, 0, DUNGEON_HEIGHT - 1, DUNGEON_WIDTH - 1};

struct saved_level {
    std::int16_t depth = 0;
    std::int16_t player_row = 0;
    std::int16_t player_col = 0;
    std::int16_t breeder_count = 0;
    std::int16_t height = 0;
    std::int16_t width = 0;
    std::int16_t sector_row_last = 0;
    std::int16_t sector_col_last = 0;
    level_grid grid{};
    std::int16_t objects_end = FIRST_OBJECT_SLOT;
    std::array<object_rec, OBJECT_SLOTS> objects{};
    std::int16_t creatures_end = FIRST_CREATURE_SLOT;
    std::array<monster_rec, CREATURE_SLOTS> creatures{};
};

/// All that a save file holds. Of a dead character's, only the memory and the options are read back.
struct saved_game {
    file_version version = CURRENT_VERSION;
    std::array<monster_memory, CREATURE_KIND_COUNT> memory{};
    std::uint32_t options = 0;

    player_rec player{};
    std::int16_t missile_serial = 0;
    std::int32_t turn = 0;
    std::int16_t pack_count = 0;
    std::array<object_rec, CARRIED_SLOTS> carried{};
    std::int16_t pack_weight = 0;
    std::int16_t equipment_count = 0;
    std::uint32_t known_spells = 0;
    std::uint32_t tried_spells = 0;
    std::uint32_t lost_spells = 0;
    decltype(zovar::learning_order) learning_order{};
    decltype(zovar::flavour_known) flavour_known{};
    std::int32_t flavour_seed = 0;
    std::int32_t town_seed = 0;
    std::int16_t message_last = 0;
    std::array<message_line, HISTORY_LINES> messages{};
    bool from_panic = false;
    bool has_won = false;
    std::int16_t unscored_flags = 0;
    std::array<std::int16_t, MAX_PLAYER_LEVEL> hp_per_level{};

    std::array<store_rec, STORE_COUNT> stores{};

    std::uint32_t saved_at = 0;
    fixed_text<79> death_cause{};
    std::int32_t score = 0;
    std::int32_t created_at = 0;

    saved_level level{};

    [[nodiscard]] bool is_dead() const { return (options & SAVED_DEAD) != 0; }
    [[nodiscard]] std::int16_t occupied_equipment_slots() const;
};

/// The game in play, which stays as it is.
saved_game capture_game();

/// The bytes of a save file, in the layout of the save's version.
std::string encode_save(const saved_game& save, std::uint8_t key);

bool save_version_is_known(std::string_view file);

/// What a file holds; nothing if its version is unknown, it is cut short or a list outgrows its table.
std::optional<saved_game> decode_save(std::string_view file);

/// Whether every value that the rules rely on is one they can cope with. It need not be a likely one.
bool is_playable(const saved_game& save);

/// Makes a playable save the game in play.
void install_game(const saved_game& save);

} // namespace zovar
