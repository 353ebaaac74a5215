#pragma once

namespace zovar {

/// Says what a map symbol stands for, and offers what is remembered of the creatures that it shows.
void explain_symbol();

} // namespace zovar
