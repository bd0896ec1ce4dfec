#!/usr/bin/env python3
# Writes src/OpenGL/*EntryPoints.inc from the system headers (run from the repo root).
import re,sys
def decls(text):
    text=re.sub(r'/\*.*?\*/','',text,flags=re.S)
    out=[]
    for m in re.finditer(r'GLAPI[ \t]+([\w \t\*]+?)\s*GLAPIENTRY\s+(\w+)\s*\((.*?)\)\s*;',text,re.S):
        ret=' '.join(m.group(1).split()); name=m.group(2); params=' '.join(m.group(3).split())
        out.append((ret,name,params))
    return out
gl=open('/usr/include/GL/gl.h').read()
i=gl.index(' * OpenGL 1.2')
g1=decls(gl[:i]); g12=dict((n,(r,n,p)) for r,n,p in decls(gl[i:]))
order12="glDrawRangeElements glTexImage3D glBlendColor glBlendEquation glColorSubTable glCopyColorSubTable glCopyColorTable glColorTableParameteriv glColorTableParameterfv glGetColorTable glGetColorTableParameteriv glGetColorTableParameterfv glConvolutionFilter1D glConvolutionFilter2D glCopyConvolutionFilter1D glCopyConvolutionFilter2D glGetConvolutionFilter glSeparableFilter2D glGetSeparableFilter glConvolutionParameteri glConvolutionParameteriv glConvolutionParameterf glConvolutionParameterfv glGetConvolutionParameteriv glGetConvolutionParameterfv glHistogram glResetHistogram glGetHistogram glGetHistogramParameteriv glGetHistogramParameterfv glMinmax glResetMinmax glGetMinmax glGetMinmaxParameteriv glGetMinmaxParameterfv".split()
glu=decls(open('/usr/include/GL/glu.h').read())
glunames="gluBeginCurve gluBeginPolygon gluBeginSurface gluBeginTrim gluBuild1DMipmaps gluBuild2DMipmaps gluCylinder gluDeleteNurbsRenderer gluDeleteQuadric gluDeleteTess gluDisk gluEndCurve gluEndPolygon gluEndSurface gluEndTrim gluErrorString gluGetNurbsProperty gluGetString gluGetTessProperty gluLoadSamplingMatrices gluLookAt gluNewNurbsRenderer gluNewQuadric gluNewTess gluNextContour gluNurbsCallback gluNurbsCurve gluNurbsProperty gluNurbsSurface gluOrtho2D gluPartialDisk gluPerspective gluPickMatrix gluProject gluPwlCurve gluQuadricCallback gluQuadricDrawStyle gluQuadricNormals gluQuadricOrientation gluQuadricTexture gluScaleImage gluSphere gluTessBeginContour gluTessBeginPolygon gluTessCallback gluTessEndContour gluTessEndPolygon gluTessNormal gluTessProperty gluTessVertex gluUnProject".split()
gd=dict((n,(r,n,p)) for r,n,p in glu)
def argnames(params):
    if params in ('void',''): return ''
    names=[]
    for p in params.split(','):
        p=p.strip(); m=re.search(r'(\w+)\s*(\[.*\])?$',p); names.append(m.group(1))
    return ', '.join(names)
def emit(entries,fn,hdr):
    with open(fn,'w') as f:
        f.write(hdr)
        for r,n,p in entries:
            f.write(f'DUNREL_GL_ENTRY({r}, {n}, ({p}), ({argnames(p)}))\n')
print(len(g1), sorted(set(n for _,n,_ in g1))[:2], g1[0][1], g1[-1][1])
g1s=sorted(g1,key=lambda e:e[1])
hdr='// Generated from the system\'s GL/gl.h and GL/glu.h: one line per entry point,\n// DUNREL_GL_ENTRY(return type, name, (parameters), (argument names)).\n'
emit(g1s,'src/OpenGL/GL11EntryPoints.inc',hdr)
emit([g12[n] for n in order12],'src/OpenGL/GL12EntryPoints.inc',hdr)
emit([gd[n] for n in glunames],'src/OpenGL/GLUEntryPoints.inc',hdr)
