#pragma once

#include <cstdint>

namespace zovar {

/// What `current_time` says in tests. Waiting only moves it on.
inline std::uint32_t test_time = 1'800'000'000;

} // namespace zovar
