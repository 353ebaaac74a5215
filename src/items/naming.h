#pragma once

#include "zovar/object.h"

#include <cstdint>
#include <string>

namespace zovar {

enum class name_form : std::uint8_t {
    brief, ///< the bare name
    full,  ///< with article or count and all that is known of it, and a full stop
};

std::string objdes(const object_rec& item, name_form form = name_form::full);

} // namespace zovar
