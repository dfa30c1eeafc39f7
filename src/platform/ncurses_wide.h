#pragma once
// ncurses with its wide-character interface (cchar_t, setcchar). Only the
// terminal backend includes this.
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
