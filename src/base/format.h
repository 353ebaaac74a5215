#pragma once

#include <fmt/printf.h>

#include <string>
#include <string_view>

namespace zovar {

/// The formatting itself, compiled once here and not again in every file that has something to say.
std::string format_arguments(std::string_view format, fmt::printf_args arguments);

/// Fills in a printf format. The arguments' own types decide how they are read, so none can be misread.
template <typename... Values>
std::string format_text(std::string_view format, const Values&... values)
{
    return format_arguments(format, fmt::make_printf_args(values...));
}

} // namespace zovar
