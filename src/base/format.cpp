/*
 * Passes packed arguments to fmt's printf formatter, which throws `fmt::format_error` on a bad
 * format.
 */
#include "base/format.h"

namespace zovar {

std::string format_arguments(std::string_view format, fmt::printf_args arguments)
{
    return fmt::vsprintf(format, arguments);
}

} // namespace zovar
