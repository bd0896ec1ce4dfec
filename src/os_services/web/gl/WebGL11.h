// SPDX-License-Identifier: MIT
// OpenGL 1.1 and GLU, as far as the program calls them, over WebGL 2: the
// browser's stand-in for libGL and libGLU. The OS half hands these entry
// points out where the desktop halves hand out a library's symbols.
//
// What the context must be (emscripten_webgl_create_context):
//   majorVersion 2            the emulation is written against WebGL 2
//   depth true, stencil false the program depth-tests and never stencils
//   antialias false           the desktop formats are not multisampled, and the
//                             picture must match theirs pixel for pixel
//   alpha false               the halo and the cone blend into the colour buffer;
//                             with an alpha channel the page would show through
// It must be current (emscripten_webgl_make_context_current) whenever an
// entry point is called, on the browser's main thread. The picture is
// presented when the animation-frame callback returns, so a swap has nothing
// to do.
#pragma once

namespace webgl {

// The entry point of that name with the exact signature of the program's
// gl:: slot for it (that of GL/gl.h or GL/glu.h), for GL and GLU names alike;
// null for every name the program never calls.
void* ProcAddress(const char* name);

// Binds the emulation to the context current now and gives it OpenGL's
// initial state: compiles its shader program and makes its buffers. Call
// once a new context is current, before any entry point. False when the
// context cannot serve (the program does not compile or link); the reason is
// left in *why. Without this call the first drawing call on a context that
// is current binds to it all the same, keeping the state set so far, but
// then nothing reports a failure.
bool AttachToCurrentContext(const char** why);

// Consecutive glDrawElements calls are drawn as one WebGL draw, once any
// other entry point is called. This draws them now: call it where a frame
// ends (the swap) and before reading the picture back.
void Flush();

}  // namespace webgl
