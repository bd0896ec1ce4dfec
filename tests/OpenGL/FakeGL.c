// SPDX-License-Identifier: MIT
/* A stand-in library that exports the entry points the program calls and
   nothing else: no other OpenGL 1.1 command and nothing of OpenGL 1.2. Built
   once as it is, and once as a GLU without gluSphere (renamed away by the
   build). Loading only looks the names up; nothing is called. */
#define DUNREL_CALLED(name) \
    void name(void);        \
    void name(void) {}
#include "CalledEntryPoints.inc"
