#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>

namespace zovar {
namespace {

/// The keys in these bytes, which arrive one by one.
std::string keys_in(std::string_view bytes)
{
    std::string keys;
    std::string pending;
    for (const char byte : bytes) {
        pending += byte;
        while (const std::optional<keystroke> stroke = first_keystroke(pending)) {
            pending.erase(0, stroke->length);
            if (stroke->key)
                keys += static_cast<char>(*stroke->key);
        }
    }
    return keys;
}

TEST(KeyDecoder, TheKeypadIsTheSameOnEveryTerminal)
{
    for (const std::string_view keypad : {
             "\033OF\033OB\033[6~\033OD\033OE\033OC\033OH\033OA\033[5~",   // xterm
             "\033[F\033[B\033[6~\033[D\033[E\033[C\033[H\033[A\033[5~",   // xterm, in its other mode
             "\033[4~\033[B\033[6~\033[D\033[G\033[C\033[1~\033[A\033[5~", // the Linux console
             "\033Oq\033Or\033Os\033Ot\033Ou\033Ov\033Ow\033Ox\033Oy",     // tmux
         })
        EXPECT_EQ(keys_in(keypad), "123456789");
    EXPECT_EQ(keys_in("\033Oo\033Oj\033Om\033Ok\033On\033Op\033OM"), "/*-+.0\n");
}

TEST(KeyDecoder, EditingKeysKeepTheirCodes)
{
    EXPECT_EQ(keys_in("\r\n\b\x7F\033[3~"), "\r\n\b\b\x7F");
}

TEST(KeyDecoder, WhatTheGameHasNoUseForIsSwallowedWhole)
{
    for (const std::string stray : {
             "\033OR",                  // F3
             "\033[15~",                // F5
             "\033[[A",                 // F1 on the Linux console
             "\033[1;5A",               // Control and an arrow
             "\033O2M",                 // Shift and the keypad's Enter
             "\033[3$",                 // Shift and Delete in rxvt
             "\033[<0;12;7M",           // a mouse click
             "\033]11;rgb:00/00/00\a",  // the answer to some other program's question
             "\033P>|XTerm(379)\033\\", // and one with the longer ending
             "\033d",                   // Alt and a letter
             "é",
         })
        EXPECT_EQ(keys_in("a" + stray + "b"), "ab") << stray.substr(1);
}

TEST(KeyDecoder, AnEscapeThatBeginsNoSequenceIsAKey)
{
    EXPECT_EQ(keys_in("\033\033\r\033\033OA"), "\033\033\r\033"
                                               "8");
    EXPECT_EQ(keys_in("\033[1;\033OA"), "8") << "a sequence that breaks off takes nothing with it";
}

} // namespace
} // namespace zovar
