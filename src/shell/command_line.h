#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zovar {

inline constexpr const char* USAGE = "Usage: zovar [-dnors] [savefile]\n";

/// What the program was started to do.
struct command_line {
    enum class purpose : std::uint8_t { play, list_scores, wrong_option };

    purpose wish = purpose::play;
    bool new_character = false;
    std::optional<bool> rogue_keys{};
    std::optional<std::string_view> save_name{};
};

command_line parse_command_line(std::span<const std::string_view> arguments);

/// The save file: the one named on the command line, or in ZOVAR_SAV, or else the default one under HOME.
std::string choose_save_path(const command_line& request);

} // namespace zovar
