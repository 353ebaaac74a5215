#pragma once

#include "zovar/fixed_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The content of the score file, apart from the disk.
namespace zovar {

/// The cause in the entry of a game that is only saved. The character's next entry takes its place.
inline constexpr std::string_view SAVED_BY_COMMAND = "(saved)";

/// Each entry is a chain of its own: the key and the record.
inline constexpr std::size_t SCORE_ENTRY_SIZE = 73;

struct score_rec {
    std::int32_t points = 0;
    std::int32_t created_at = 0;
    std::int16_t user_id = 0; ///< always written as 0
    std::int16_t max_hp = 0;
    std::int16_t hp = 0;
    std::uint8_t depth = 0;
    std::uint8_t level = 0;
    std::uint8_t deepest = 0;
    char sex = 'F';
    std::uint8_t race = 0;
    std::uint8_t class_index = 0;
    fixed_text<26> name{};
    fixed_text<24> killed_by{};
};

/// A file's entries, best first; nothing if it is of a version that is not known.
std::optional<std::vector<score_rec>> decode_scores(std::string_view file);

/// The file with an entry in its place, or as it was if the entry gets none.
std::string with_score(std::string_view file, const score_rec& entry);

/// An entry as the list shows it.
std::string score_line(int rank, const score_rec& entry);

} // namespace zovar
