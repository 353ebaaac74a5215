/*
 * Small helpers for wording messages, trimming and cleaning text, and reading numbers from it.
 * They work on single bytes and ASCII letters, whatever the locale. The trimming functions return
 * views into the caller's text, which must outlive them.
 */
#include "base/text.h"

#include "base/counter.h"

namespace zovar {

bool vowel_char(char letter)
{
    return std::string_view("aeiouAEIOU").find(letter) != std::string_view::npos;
}

std::string_view article_for(std::string_view word)
{
    return !word.empty() && vowel_char(word.front()) ? "an" : "a";
}

void replace_substring(std::string& text, std::string_view target, std::string_view replacement)
{
    if (const std::size_t start = text.find(target); start != std::string::npos)
        text.replace(start, target.size(), replacement);
}

std::string as_question(std::string sentence)
{
    if (!sentence.empty())
        sentence.back() = '?';
    return sentence;
}

std::string capitalised(std::string text)
{
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() += 'A' - 'a';
    return text;
}

std::string_view without_leading_blanks(std::string_view text)
{
    // For a text of nothing but blanks the search gives `npos`, at which `substr` would throw; the
    // text's size gives an empty view instead.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view without_trailing_blanks(std::string_view text)
{
    while (text.ends_with(' '))
        text.remove_suffix(1);
    return text;
}

std::string printable(std::string_view text)
{
    std::string shown(text);
    // Bytes above 127 are caught whether `char` is signed or not: they are either below the blank
    // or above the tilde. A UTF-8 letter of two bytes becomes two question marks.
    std::ranges::replace_if(shown, [](char byte) { return byte < ' ' || byte > '~'; }, '?');
    return shown;
}

std::int32_t leading_number(std::string_view text)
{
    text = without_leading_blanks(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    std::int32_t magnitude = 0;
    // The sum is done in 64 bits and capped after each digit, so even a very long number cannot
    // overflow.
    for (const char digit : text.substr(0, text.find_first_not_of("0123456789")))
        magnitude = capped<std::int32_t>(std::int64_t{magnitude} * 10 + (digit - '0'));
    // The magnitude is at most 2147483647, so its negation always fits.
    return negative ? -magnitude : magnitude;
}

} // namespace zovar
