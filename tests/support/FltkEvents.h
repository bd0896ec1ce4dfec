// SPDX-License-Identifier: MIT
// Events handed to FLTK as its X11 code would fill them in, for tests that
// drive the form layer in-process, and a wait that runs FLTK's loop.
#pragma once

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <cstring>

#include "Waits.h"

// A mouse event at window coordinates.
inline void SendMouse(Fl_Window* window, int event, int x, int y, int button = FL_LEFT_MOUSE) {
    Fl::e_x = x;
    Fl::e_y = y;
    Fl::e_x_root = window->x_root() + x;
    Fl::e_y_root = window->y_root() + y;
    Fl::e_keysym = FL_Button + button;
    Fl::e_state = event == FL_RELEASE || event == FL_MOVE ? 0 : FL_BUTTON(button);
    Fl::e_clicks = 0;
    Fl::handle(event, window);
}

// A key event; FLTK may rewrite the text in place (its case-swapped
// shortcut try), so it gets a copy.
inline void SendKey(Fl_Window* window, int event, int key, const char* text) {
    static char buffer[8];
    std::strncpy(buffer, text, sizeof buffer - 1);
    Fl::e_keysym = key;
    Fl::e_state = 0;
    Fl::e_text = buffer;
    Fl::e_length = int(std::strlen(buffer));
    Fl::handle(event, window);
}

// Runs the FLTK event loop meanwhile: timers, redraws, wake-ups.
template <class Done>
bool LoopUntil(Done done, const char* what) {
    return WaitUntil(done, what, [] { Fl::wait(0.1); });
}
