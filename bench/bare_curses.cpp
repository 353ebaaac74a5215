// The floor for key_latency: a curses program that does nothing but move one glyph, with 4 and 6.

#include <curses.h>

int main()
{
    constexpr int ROW = 6;
    initscr();
    raw();
    noecho();
    keypad(stdscr, true);

    int col = 24;
    for (int key = 0; key != ERR; key = getch()) {
        mvaddch(ROW, col, '.');
        col += key == '6' ? 1 : key == '4' ? -1 : 0;
        mvaddch(ROW, col, '@');
        move(ROW, col);
        refresh();
    }
    endwin();
}
