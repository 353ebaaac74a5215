#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace zovar {

/// The random player's own luck. It leaves the game's generator alone, and is the same under every compiler.
class chance {
public:
    explicit chance(std::uint32_t seed) : engine(seed) {}

    int below(int bound) { return static_cast<int>(engine() % bound); }
    bool one_in(int odds) { return below(odds) == 0; }
    char one_of(std::string_view keys) { return keys[below(static_cast<int>(keys.size()))]; }

private:
    std::mt19937 engine;
};

} // namespace zovar
