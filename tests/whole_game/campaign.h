#pragma once

#include <cstdint>
#include <string>

namespace zovar {

struct campaign_record {
    long keys = 0;
    int runs = 0; ///< of the program, each from its start to its exit
    int deaths = 0;
    int deepest = 0;
    std::string last_save{}; ///< the save file that was left at the end
};

/// Plays at random with so many keys, starting the program again whenever it ends: after a save, a death or
/// a hang-up. The seed decides everything: class, key set, and whether to start afresh or deep down.
/// Throws `std::logic_error` at the first thing that must never be.
campaign_record play_campaign(std::uint32_t seed, long keys);

} // namespace zovar
