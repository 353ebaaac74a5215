#pragma once

#include <cstdint>

namespace zovar {

/// What a bolt, a ball or a breath is made of.
enum element_type : std::uint8_t {
    EL_MISSILE,
    EL_LIGHTNING,
    EL_POISON_GAS,
    EL_ACID,
    EL_FROST,
    EL_FIRE,
    EL_HOLY_ORB,
};

} // namespace zovar
