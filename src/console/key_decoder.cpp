#include "console/key_decoder.h"

#include "terminal/keys.h"

#include <algorithm>

namespace zovar {
namespace {

struct special_key {
    std::string_view sequence; ///< without its ESC
    key_code key = 0;
};

// clang-format off
constexpr auto SPECIAL_KEYS = std::to_array<special_key>({
    // keypad      cursor keys, in either mode  VT220 and rxvt
    {"Oq", '1'},   {"[F", '1'}, {"OF", '1'},    {"[4~", '1'}, {"[8~", '1'}, // End
    {"Or", '2'},   {"[B", '2'}, {"OB", '2'},                                // down
    {"Os", '3'},                                {"[6~", '3'},               // Page Down
    {"Ot", '4'},   {"[D", '4'}, {"OD", '4'},                                // left
    {"Ou", '5'},   {"[E", '5'}, {"OE", '5'},    {"[G", '5'},                // the centre
    {"Ov", '6'},   {"[C", '6'}, {"OC", '6'},                                // right
    {"Ow", '7'},   {"[H", '7'}, {"OH", '7'},    {"[1~", '7'}, {"[7~", '7'}, // Home
    {"Ox", '8'},   {"[A", '8'}, {"OA", '8'},                                // up
    {"Oy", '9'},                                {"[5~", '9'},               // Page Up

    {"Op", '0'}, {"On", '.'}, {"Oo", '/'}, {"Oj", '*'}, {"Om", '-'}, {"Ok", '+'},
    {"OM", LINE_FEED}, {"[3~", DELETE},
});
// clang-format on

constexpr std::size_t INTRODUCER_LENGTH = 2;

std::optional<key_code> plain_key(key_code byte)
{
    if (byte == DELETE)
        return BACKSPACE; // which is the key that sends it
    if (byte > DELETE)
        return std::nullopt;
    return byte;
}

/// Digits and punctuation up to a last byte that names the key. A control character breaks it off.
std::optional<std::size_t> control_sequence_length(std::string_view bytes)
{
    // The Linux console doubles the bracket for F1 to F5, and rxvt ends a shifted key with a dollar sign.
    const std::size_t start = INTRODUCER_LENGTH + (bytes.substr(1).starts_with("[[") ? 1 : 0);
    for (std::size_t index = start; index < bytes.size(); ++index) {
        const key_code byte = bytes[index];
        if (!is_printable(byte))
            return index;
        if (byte >= '@' || byte == '$')
            return index + 1;
    }
    return std::nullopt;
}

/// A terminal's report: text up to a bell, or up to an ESC and a backslash, which is a sequence of its own.
std::optional<std::size_t> control_string_length(std::string_view bytes)
{
    const std::size_t end = bytes.find_first_of("\a\033", INTRODUCER_LENGTH);
    if (end == std::string_view::npos)
        return std::nullopt;
    return bytes[end] == '\a' ? end + 1 : end;
}

std::optional<std::size_t> sequence_length(std::string_view bytes)
{
    switch (bytes[1]) {
    case '[':
    case 'O': return control_sequence_length(bytes);
    case ']':
    case 'P':
    case '_': return control_string_length(bytes);
    default:  return INTRODUCER_LENGTH; // a character typed with Alt
    }
}

} // namespace

std::optional<keystroke> first_keystroke(std::string_view bytes)
{
    if (bytes.empty())
        return std::nullopt;
    if (bytes[0] != ESCAPE)
        return keystroke{1, plain_key(bytes[0])};
    if (bytes.size() == 1)
        return std::nullopt;
    if (!is_printable(bytes[1]))
        return keystroke{1, ESCAPE};

    const std::optional<std::size_t> length = sequence_length(bytes);
    if (!length)
        return std::nullopt;
    const auto* const found =
        std::ranges::find(SPECIAL_KEYS, bytes.substr(1, *length - 1), &special_key::sequence);
    if (found == SPECIAL_KEYS.end())
        return keystroke{*length, std::nullopt};
    return keystroke{*length, found->key};
}

} // namespace zovar
