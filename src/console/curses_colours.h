#pragma once

#include "zovar/colour.h"

#include <curses.h>

// The game's colours, from those that the terminal has. Its palette is never redefined, since it could not
// be put back as the user had it.
namespace zovar {

struct text_style {
    attr_t attributes = A_NORMAL;
    short pair = 0;
};

void setup_colours();

text_style style_of(colour_value colour);

} // namespace zovar
