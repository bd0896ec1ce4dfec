// SPDX-License-Identifier: MIT
// The entry points of OpenGL 1.1 and GLU that the program calls, each with
// the signature of its declaration in GL/gl.h or GL/glu.h. They are C++
// functions of this namespace, never the C symbols, so that they cannot be
// confused with WebGL's functions of the same names.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

namespace webgl::entry {

// Matrices.
void glMatrixMode(GLenum mode);
void glLoadIdentity();
void glPushMatrix();
void glPopMatrix();
void glMultMatrixf(const GLfloat* m);
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void glTranslatef(GLfloat x, GLfloat y, GLfloat z);
void glScalef(GLfloat x, GLfloat y, GLfloat z);
void glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble near_val,
               GLdouble far_val);
void glGetFloatv(GLenum pname, GLfloat* params);

// The light.
void glLightf(GLenum light, GLenum pname, GLfloat param);
void glLightfv(GLenum light, GLenum pname, const GLfloat* params);

// Switches, modes and the framebuffer.
void glEnable(GLenum cap);
void glDisable(GLenum cap);
void glEnableClientState(GLenum cap);
void glCullFace(GLenum mode);
void glBlendFunc(GLenum sfactor, GLenum dfactor);
void glPolygonMode(GLenum face, GLenum mode);
void glPolygonOffset(GLfloat factor, GLfloat units);
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height);
void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha);
void glClear(GLbitfield mask);

// Vertices: immediate mode and client arrays.
void glColor3f(GLfloat red, GLfloat green, GLfloat blue);
void glColor3fv(const GLfloat* v);
void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void glBegin(GLenum mode);
void glEnd();
void glVertex3i(GLint x, GLint y, GLint z);
void glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* ptr);
void glNormalPointer(GLenum type, GLsizei stride, const GLvoid* ptr);
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices);

// GLU's quadrics.
GLUquadric* gluNewQuadric();
void gluSphere(GLUquadric* quad, GLdouble radius, GLint slices, GLint stacks);
void gluCylinder(GLUquadric* quad, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks);

// What GLU draws with, besides the above: not handed out, since the program
// itself never calls them.
void glNormal3f(GLfloat x, GLfloat y, GLfloat z);
void glVertex3f(GLfloat x, GLfloat y, GLfloat z);

}  // namespace webgl::entry
