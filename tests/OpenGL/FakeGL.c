// SPDX-License-Identifier: MIT
/* A stand-in OpenGL library that exports only a few OpenGL 1.1 commands and
   nothing of OpenGL 1.2, for the loading tests. */
void glClear(unsigned int mask) { (void)mask; }
void glBegin(unsigned int mode) { (void)mode; }
void glEnd(void) {}
