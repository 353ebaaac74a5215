#pragma once

#include <string>
#include <string_view>

// What the sheet on the screen and the sheet in a file both say, and neither finds ready in the record.
namespace zovar {

/// The character's skills in words.
struct skill_ratings {
    std::string_view fighting{};
    std::string_view shooting{};
    std::string_view saving{};
    std::string_view stealth{};
    std::string_view disarming{};
    std::string_view devices{};
    std::string_view perception{};
    std::string_view searching{};
    std::string infravision{};
};

skill_ratings rate_skills();

/// The experience for the next level in seven columns, or stars where there is no next level.
std::string advancement_text();

/// "Male" or "Female".
std::string_view sex_name();

} // namespace zovar
