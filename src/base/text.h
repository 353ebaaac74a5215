#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zovar {

/// A, E, I, O or U, in either case.
bool vowel_char(char letter);

/// "a" or "an", whichever goes before the word.
std::string_view article_for(std::string_view word);

/// Replaces the first `target` in the text, if there is one.
void replace_substring(std::string& text, std::string_view target, std::string_view replacement);

/// The sentence with a question mark in place of its last character.
std::string as_question(std::string sentence);

std::string capitalised(std::string text);

std::string_view without_leading_blanks(std::string_view text);
std::string_view without_trailing_blanks(std::string_view text);

/// The text with a question mark for every byte that a terminal might take for a control.
std::string printable(std::string_view text);

/// The number that a text begins with after blanks and a sign, or 0. One too large stops at the limit.
std::int32_t leading_number(std::string_view text);

/// The letter of a menu's entry: 'a' for the first.
constexpr char menu_letter(int index)
{
    return static_cast<char>('a' + index);
}

} // namespace zovar
