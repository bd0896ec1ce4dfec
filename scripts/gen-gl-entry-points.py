#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes src/OpenGL/*EntryPoints.inc from the system's GL/gl.h and GL/glu.h.
With --check it writes nothing, and fails with the difference where the
committed tables are not what the headers give."""
import difflib
import pathlib
import re
import sys

TABLES = pathlib.Path(__file__).resolve().parent.parent / "src" / "OpenGL"

HEADER = ("// SPDX-License-Identifier: MIT\n"
          "// Generated from the system's GL/gl.h and GL/glu.h: one line per entry point,\n"
          "// DUNREL_GL_ENTRY(return type, name, (parameters), (argument names)).\n")

# The OpenGL 1.2 commands the program binds, in the order of the table.
GL12_NAMES = """
glDrawRangeElements glTexImage3D glBlendColor glBlendEquation glColorSubTable
glCopyColorSubTable glCopyColorTable glColorTableParameteriv glColorTableParameterfv
glGetColorTable glGetColorTableParameteriv glGetColorTableParameterfv glConvolutionFilter1D
glConvolutionFilter2D glCopyConvolutionFilter1D glCopyConvolutionFilter2D
glGetConvolutionFilter glSeparableFilter2D glGetSeparableFilter glConvolutionParameteri
glConvolutionParameteriv glConvolutionParameterf glConvolutionParameterfv
glGetConvolutionParameteriv glGetConvolutionParameterfv glHistogram glResetHistogram
glGetHistogram glGetHistogramParameteriv glGetHistogramParameterfv glMinmax glResetMinmax
glGetMinmax glGetMinmaxParameteriv glGetMinmaxParameterfv
""".split()

# The GLU functions the program binds, in the order of the table.
GLU_NAMES = """
gluBeginCurve gluBeginPolygon gluBeginSurface gluBeginTrim gluBuild1DMipmaps
gluBuild2DMipmaps gluCylinder gluDeleteNurbsRenderer gluDeleteQuadric gluDeleteTess gluDisk
gluEndCurve gluEndPolygon gluEndSurface gluEndTrim gluErrorString gluGetNurbsProperty
gluGetString gluGetTessProperty gluLoadSamplingMatrices gluLookAt gluNewNurbsRenderer
gluNewQuadric gluNewTess gluNextContour gluNurbsCallback gluNurbsCurve gluNurbsProperty
gluNurbsSurface gluOrtho2D gluPartialDisk gluPerspective gluPickMatrix gluProject
gluPwlCurve gluQuadricCallback gluQuadricDrawStyle gluQuadricNormals gluQuadricOrientation
gluQuadricTexture gluScaleImage gluSphere gluTessBeginContour gluTessBeginPolygon
gluTessCallback gluTessEndContour gluTessEndPolygon gluTessNormal gluTessProperty
gluTessVertex gluUnProject
""".split()

DECLARATION = re.compile(r"GLAPI[ \t]+([\w \t\*]+?)\s*GLAPIENTRY\s+(\w+)\s*\((.*?)\)\s*;", re.S)


def declarations(text):
    """(return type, name, parameters) of every function a header declares."""
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return [(" ".join(m.group(1).split()), m.group(2), " ".join(m.group(3).split()))
            for m in DECLARATION.finditer(text)]


def argument_names(params):
    if params in ("void", ""):
        return ""
    return ", ".join(re.search(r"(\w+)\s*(\[.*\])?$", p.strip()).group(1)
                     for p in params.split(","))


def table(entries):
    return HEADER + "".join(f"DUNREL_GL_ENTRY({ret}, {name}, ({params}), ({argument_names(params)}))\n"
                            for ret, name, params in entries)


def main():
    with open("/usr/include/GL/gl.h") as f:
        gl = f.read()
    with open("/usr/include/GL/glu.h") as f:
        glu = f.read()
    gl12_start = gl.index(" * OpenGL 1.2")
    gl11 = sorted(declarations(gl[:gl12_start]), key=lambda entry: entry[1])
    gl12 = {entry[1]: entry for entry in declarations(gl[gl12_start:])}
    glu_by_name = {entry[1]: entry for entry in declarations(glu)}
    tables = {
        "GL11EntryPoints.inc": table(gl11),
        "GL12EntryPoints.inc": table([gl12[name] for name in GL12_NAMES]),
        "GLUEntryPoints.inc": table([glu_by_name[name] for name in GLU_NAMES]),
    }
    check = sys.argv[1:] == ["--check"]
    stale = False
    for name, text in tables.items():
        path = TABLES / name
        if not check:
            path.write_text(text)
            continue
        committed = path.read_text()
        if committed != text:
            stale = True
            sys.stdout.writelines(difflib.unified_diff(committed.splitlines(True), text.splitlines(True),
                                                       f"{path} (committed)", f"{path} (from the headers)"))
    if stale:
        sys.exit("The GL tables differ from what scripts/gen-gl-entry-points.py makes of the headers: run it and commit them.")
    if check:
        print(f"{', '.join(tables)}: as the headers give them.")


if __name__ == "__main__":
    main()
