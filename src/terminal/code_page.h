#pragma once

#include <string_view>

// Code page 437, in which the game's glyphs are numbered, for displays that do not have it themselves.
namespace zovar {

inline constexpr int GLYPH_COUNT = 256;

// clang-format off
inline constexpr std::u32string_view GLYPHS_IN_UNICODE =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    UR"( !"#$%&'()*+,-./0123456789:;<=>?)"
    UR"(@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_)"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";

/// The nearest that ASCII comes to each glyph.
inline constexpr std::string_view GLYPHS_IN_ASCII =
    " @@****.#o#mfdd*><|!PS=|^v><L-^v"
    R"( !"#$%&'()*+,-./0123456789:;<=>?)"
    R"(@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_)"
    "`abcdefghijklmnopqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--%%!<>###|++++++|+++++"
    "++++-++++++++-+++++++++++++#####"
    "aBGpSsutFOOd8fen=+><||/~o..vn2# ";
// clang-format on

static_assert(GLYPHS_IN_UNICODE.size() == GLYPH_COUNT && GLYPHS_IN_ASCII.size() == GLYPH_COUNT);

} // namespace zovar
