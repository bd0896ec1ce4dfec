// SPDX-License-Identifier: MIT
// The lookup hands out exactly what the program calls.
#include <gtest/gtest.h>

#include "WebGL11.h"

TEST(ProcAddress, EveryEntryThatTheProgramCallsIsThere) {
#define DUNREL_CALLED(name) EXPECT_NE(webgl::ProcAddress(#name), nullptr) << #name;
#include "CalledEntryPoints.inc"
#undef DUNREL_CALLED
}

TEST(ProcAddress, NothingElseIs) {
    // Neighbours of the called names, GLU's other functions, what GLU
    // draws with, and no name at all.
    for (const char* name : {"glFinish", "glGetError", "glVertex3f", "glNormal3f", "glBegin ", "glbegin",
                             "gl", "", "gluDeleteQuadric", "gluQuadricDrawStyle", "glXGetProcAddress",
                             "wglGetProcAddress", "glDrawRangeElements"})
        EXPECT_EQ(webgl::ProcAddress(name), nullptr) << '"' << name << '"';
    EXPECT_EQ(webgl::ProcAddress(nullptr), nullptr);
}
