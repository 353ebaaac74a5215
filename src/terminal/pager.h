#pragma once

#include <string_view>

namespace zovar {

/// Shows a help file a page at a time, and puts the screen back afterwards.
void page_text_file(std::string_view name);

} // namespace zovar
