/* SPDX-License-Identifier: MIT */
/* The reference that shares nothing with the program: plain C on Xlib and
 * GLX, libGL and libGLU linked as any small GL program links them, one
 * borderless window over the screen, and the program's scene drawn by one
 * thread with the same one-millisecond sleep and heap setting. No toolkit,
 * no fonts, no run-time binding, no renderer of the program's.
 *   dunrel_minimal             draws until it is killed
 *   dunrel_minimal --figures   measures its frames at complexity 32 and 127,
 *                              as the bench's frame probe does, and ends */
#define _GNU_SOURCE
#include <GL/gl.h>
#include <GL/glu.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <malloc.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>

/* The program's lattice, surface size and start values. */
enum { G = 128, S = 50, kMaxC = G - 1 };

/* Draws an animated wave surface and two flat walls in a borderless X window with fixed-function
   OpenGL, and can time its own frames. main sets up the window, context and scene, then repeats
   Frame: clock, camera and light, surfaces, buffer swap, event drain, sleep. With --figures it
   runs frames unmeasured at each of two complexities and then calls Measure, which reads the
   stamps that Clear and SleepOneMs left in frames. State is shared through file-level variables:
   complexity selects how much of the fixed-size arrays is used, and termsFor tells SceneDraw when
   the precomputed wave terms are out of date. */
typedef struct {
    double sinR, cosR, perDamp, perSpread, perBend, xw, zw;
    float x, z;
} WaveTerms;

static float vertices[G * G][3], normals[G * G][3], flatNormals[G * G][3];
/* Room for G - 1 strips of 2 * G indices. A strip starts at 2 * row * G whatever the complexity,
   so the table is built once and a lower complexity draws a shorter part of each strip. */
static int32_t strips[2 * G * (G - 1)];
static WaveTerms terms[kMaxC * kMaxC];
/* termsFor is the complexity the terms were computed for; 0 matches none, so the first frame
   computes them. */
static int complexity = 32, termsFor = 0;
static uint32_t elapsedMs, frameMs;
static int viewWidth, viewHeight, resizePending = 1;
static float cameraYaw = -45, cameraPitch = 10, cameraPos[3] = {50, 30, 50};
static GLUquadric *lamp, *halo;

static const float ambient[4] = {0.1f, 0.1f, 0.1f, 0.1f}, diffuse[4] = {0.8f, 0.8f, 0.8f, 0.8f},
                   specular[4] = {1, 1, 1, 1}, lightPosition[4] = {10, 5, 10, 1},
                   spotDirection[3] = {-1, 0, 0};

/* Milliseconds cut to 32 bits. The count wraps after about 49.7 days, but unsigned differences
   between two readings stay right across one wrap. */
static uint32_t Ticks(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)((unsigned long long)now.tv_sec * 1000u + (unsigned long long)now.tv_nsec / 1000000u);
}

static double NowMs(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

static double ThreadCpuMs(void) {
    struct timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/* ---- the frame probe's hooks: each frame's clear and its sleep ---- */

enum { kFrames = 8192 };
static struct { double clear, sleepStart, sleepEnd; } frames[kFrames];
static size_t count;
static int recording;

static void Clear(void) {
    if (recording && count < kFrames) frames[count].clear = NowMs();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/* Whether to record is settled before the sleep, so both stamps go to the same slot. Advancing
   count with the second stamp makes it the number of complete frames, and it stops at kFrames. */
static void SleepOneMs(void) {
    const int on = recording && count < kFrames;
    if (on) frames[count].sleepStart = NowMs();
    struct timespec left = {0, 1000000L};
    while (nanosleep(&left, &left) == -1 && errno == EINTR) {}
    if (on) frames[count++].sleepEnd = NowMs();
}

/* ---- the scene ---- */

static void SceneInit(void) {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    lamp = gluNewQuadric();
    halo = gluNewQuadric();
    gluNewQuadric(); /* the cone's, drawn only for a spot light */
    glPolygonOffset(1.0f, 1.0f);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnable(GL_DEPTH_TEST);
    for (int i = 0; i < G; ++i)
        for (int j = 0; j < G; ++j) {
            /* Neighbouring points lie 50 / 128 = 0.390625 apart. SceneDraw stretches x and z by a
               scale, so these coordinates are never rewritten; only the heights change. */
            vertices[i * G + j][0] = (float)((double)(i * S) / G);
            vertices[i * G + j][2] = (float)((double)(j * S) / G);
            flatNormals[i * G + j][1] = 1;
        }
    for (int i = 0; i < G - 1; ++i)
        for (int j = 0; j < G - 1; ++j) {
            /* Indices alternate between row i and the next: strip 0 begins 0, 128, 1, 129. The
               last two slots of each strip stay unset, which is why complexity may not exceed
               kMaxC = 127: that draws 254 of the 256. */
            strips[2 * i * G + 2 * j] = i * G + j;
            strips[2 * i * G + 2 * j + 1] = (i + 1) * G + j;
        }
}

/* Computes all that depends on position but not on time, so that a frame needs one sine and one
   cosine in all instead of a pair for each point. It must run again whenever complexity changes,
   because both the spacing and the packing of terms depend on it. */
static void PrepareWave(void) {
    const int C = complexity;
    for (int i = 0; i < C; ++i)
        for (int j = 0; j < C; ++j) {
            const float x = (float)((double)(i * S) / C), z = (float)((double)(j * S) / C);
            const float q = (float)((double)x * x + (double)z * z);
            const float r = (float)sqrt((double)q);
            /* Terms are packed C to a row, unlike the vertices, which keep G to a row. */
            WaveTerms* w = &terms[i * C + j];
            w->sinR = sin((double)r);
            w->cosR = cos((double)r);
            const double damp = 1.0 + q / 200.0;
            w->perDamp = 1.0 / damp;
            w->perSpread = 1.0 / (1.0 + r * damp);
            w->perBend = 1.0 / (1.0 + (q / 200.0) * (q / 200.0));
            /* The 1 in the denominator keeps the point at the origin, where r is 0, from dividing
               by zero. */
            w->xw = x / (1.0 + 200.0 * r);
            w->zw = z / (1.0 + 200.0 * r);
            w->x = x;
            w->z = z;
        }
    termsFor = C;
}

static void Normalize(float* v) {
    const double sum = (double)v[0] * v[0] + (double)v[1] * v[1] + (double)v[2] * v[2];
    const float length = (float)sqrt(sum);
    /* A zero or NaN length leaves the vector as it is instead of spreading infinities or NaN. */
    if (length != 0.0f && !isnan(length)) {
        const float scale = 1.0f / length;
        v[0] *= scale;
        v[1] *= scale;
        v[2] *= scale;
    }
}

/* C rows of points give C - 1 strips of 2 * C indices. At complexity 32 that is 31 strips of 64
   indices, starting at 0, 256, 512 and so on. */
static void StripPass(void) {
    for (int i = 0; i <= complexity - 2; ++i)
        glDrawElements(GL_TRIANGLE_STRIP, 2 * complexity, GL_UNSIGNED_INT, &strips[2 * i * G]);
}

/* The filled strips, then their outlines; polygon offset stays on after. */
static void Pass(void) {
    StripPass();
    /* With lighting on, the outlines would take the material's colour and not the one set by
       glColor3f. */
    glDisable(GL_LIGHTING);
    /* Pushes filled polygons back in depth so that outlines at the same place are not hidden by
       them. It acts on fills only, not on polygons drawn as lines. */
    glEnable(GL_POLYGON_OFFSET_FILL);
    glColor3f(0.3f, 0.3f, 0.3f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    StripPass();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_LIGHTING);
}

static void SceneDraw(void) {
    const int C = complexity;
    if (termsFor != C) PrepareWave();
    /* One radian per 500 ms, so the wave repeats about every 3142 ms. */
    const long double t = (long double)elapsedMs / 500;
    const double cosT = (double)cosl(t), sinT = (double)sinl(t);
    for (int i = 0; i < C; ++i)
        for (int j = 0; j < C; ++j) {
            const int p = i * G + j;
            const WaveTerms* w = &terms[i * C + j];
            /* The angle-difference identities: c is cos(r - t) and s is sin(r - t), made from the
               stored sine and cosine of r. The crests therefore move outwards from the origin. */
            const double c = w->cosR * cosT + w->sinR * sinT;
            const float s = (float)(w->sinR * cosT - w->cosR * sinT);
            const float k = (float)(c * w->perSpread);
            vertices[p][1] = (float)(s * w->perDamp);
            normals[p][0] = (float)((w->xw * s - (double)w->x * k) * w->perBend);
            /* Fixed at 1 before normalizing, so the length cannot be zero for finite slopes. */
            normals[p][1] = 1.0f;
            normals[p][2] = (float)((w->zw * s - (double)w->z * k) * w->perBend);
            Normalize(normals[p]);
        }
    /* Stretches the C points used to the same extent at each complexity: at 32, f = 127 / 31,
       about 4.097, and the last point lands at 31 * 0.390625 * f = 49.61, as it does at 127. C
       must be at least 2. */
    const float f = (float)((double)(G - 1) / (C - 1));
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glNormalPointer(GL_FLOAT, 0, normals);
    glPushMatrix();
    glScalef(f, 1.0f, f);
    Pass();
    /* The vertex pointer still refers to this array, and GL reads client arrays at each draw call,
       so zeroing the heights is enough to make the next two passes flat. The wave must be drawn
       before this; the next frame writes its heights anew. */
    for (int p = 0; p < G * G; ++p) vertices[p][1] = 0.0f;
    glNormalPointer(GL_FLOAT, 0, flatNormals);
    glPopMatrix();
    glPushMatrix();
    /* The calls apply to a point in reverse order: scale, move, turn. A flat point (x, 0, z) ends
       at (0, f * x - 2, f * z), a wall in the plane x = 0 that starts 2 below the origin, with its
       normal along +x. */
    glRotatef(-90.0f, 0.0f, 0.0f, 1.0f);
    glTranslatef(2.0f, 0.0f, 0.0f);
    glScalef(-f, 1.0f, f);
    Pass();
    glPopMatrix();
    glPushMatrix();
    /* Here (x, 0, z) ends at (f * x, f * z - 2, 0), the wall in the plane z = 0. The -1 in the
       scale flips the normal so that it points along +z, towards the camera's side. */
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    glTranslatef(0.0f, 0.0f, -2.0f);
    glScalef(f, -1.0f, f);
    Pass();
    glPopMatrix();
}

/* A point light with no cone: the lamp and its translucent halo. */
static void DrawLight(void) {
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glColor3fv(diffuse);
    glTranslatef(lightPosition[0], lightPosition[1], lightPosition[2]);
    gluSphere(lamp, 0.4, 10, 5);
    /* The halo is blended over what is already in the colour buffer, so it is drawn after the
       surfaces and the lamp. Culling back faces keeps its far half from being blended in as well. */
    glEnable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(diffuse[0], diffuse[1], diffuse[2], 0.2f);
    glCullFace(GL_BACK);
    gluSphere(halo, 5.0, 15, 7);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_LIGHTING);
    glPopMatrix();
}

static void Resize(void) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, viewWidth, viewHeight);
    const double w = viewWidth, h = viewHeight;
    /* The shorter side always spans -0.05 to 0.05 and the longer one grows by the ratio: 1920 by
       1080 gives about 0.0889 to either side. At the near distance of 0.1 the shorter side sees
       about 53 degrees. */
    if (viewWidth > viewHeight)
        glFrustum(-0.05 / h * w, 0.05 / h * w, -0.05, 0.05, 0.1, 200.0);
    else
        glFrustum(-0.05, 0.05, -0.05 / w * h, 0.05 / w * h, 0.1, 200.0);
    /* RenderFrame loads its camera into the current matrix, so the modelview matrix must be
       selected again. */
    glMatrixMode(GL_MODELVIEW);
}

static void RenderFrame(Display* display, Window window) {
    Clear();
    if (resizePending) {
        Resize();
        resizePending = 0;
    }
    /* The camera is the inverse of its placing: turn by pitch and yaw, then move the world by
       minus its position. */
    glLoadIdentity();
    glRotatef(cameraPitch, 1.0f, 0.0f, 0.0f);
    glRotatef(cameraYaw, 0.0f, 1.0f, 0.0f);
    glTranslatef(-cameraPos[0], -cameraPos[1], -cameraPos[2]);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    /* GL transforms the position by the modelview matrix of this moment, so it must follow the
       camera calls; set before them, the light would travel with the viewer. */
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, spotDirection);
    /* A cutoff of 180 makes the light shine evenly in all directions, so the spot direction and
       exponent have no effect. */
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180);
    glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 0);
    glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, 0.5f);
    glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, 0.08f);
    glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, 0.001f);
    SceneDraw();
    DrawLight();
    glXSwapBuffers(display, window);
}

/* ---- the loop, as the bare loop runs it ---- */

static uint32_t startTick, previousTick;

static void Frame(Display* display, Window window) {
    frameMs = Ticks() - previousTick;
    previousTick = Ticks();
    elapsedMs = previousTick - startTick;
    RenderFrame(display, window);
    /* Events are taken and dropped, which keeps the queue from growing; nothing here redraws or
       resizes on them. */
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }
    SleepOneMs();
}

/* The time is checked between frames, so the last frame may run past the limit. */
static void FramesFor(Display* display, Window window, double ms) {
    const double until = NowMs() + ms;
    while (NowMs() < until) Frame(display, window);
}

static long Faults(void) {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

/* Yields -1, 0 or 1. Returning the difference as an int would turn 0.3 into 0 and call unequal
   values equal. */
static int Compare(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

/* Sorts the caller's array in place and takes the upper middle value of an even count. n must be
   at least 1. */
static double Median(double* values, size_t n) {
    qsort(values, n, sizeof *values, Compare);
    return values[n / 2];
}

/* 3.5 s of frames, written as the frame probe writes its figures. */
static void Measure(Display* display, Window window, const char* k) {
    /* Reset before recording opens, so that stamps start at slot 0; the fault and clock baselines
       are read before the first measured frame. */
    count = 0;
    const long startFaults = Faults();
    const double startCpu = ThreadCpuMs(), startMs = NowMs();
    recording = 1;
    FramesFor(display, window, 3500);
    recording = 0;
    const double wallMs = NowMs() - startMs, cpuMs = ThreadCpuMs() - startCpu;
    const long faults = Faults() - startFaults;
    const size_t n = count;
    /* The loop below drops the first and last frame, so three are needed to leave one for the
       medians. With fewer, no line is printed. */
    if (n < 3) return;
    /* The inner frames: the first clear may fall before the start. */
    static double frame[kFrames], sleep[kFrames], back[kFrames];
    size_t m = 0;
    for (size_t i = 1; i + 1 < n; ++i, ++m) {
        frame[m] = frames[i].sleepStart - frames[i].clear;
        sleep[m] = frames[i].sleepEnd - frames[i].sleepStart;
        back[m] = frames[i + 1].clear - frames[i].sleepEnd;
    }
    printf("%s.frames %zu\n%s.fps %.4f\n%s.cpu %.5f\n%s.faults %.4f\n", k, n, k, n / wallMs * 1e3, k,
           cpuMs / n, k, (double)faults / n);
    /* Each Median reorders its own array, which is harmless because the intervals have already
       been computed from the stamps. */
    printf("%s.frame %.5f\n%s.sleep %.5f\n%s.back %.5f\n", k, Median(frame, m), k, Median(sleep, m), k,
           Median(back, m));
    fflush(stdout);
}

/* ---- the window ---- */

static int Attribute(Display* display, GLXFBConfig config, int name) {
    /* Stays 0 if the query fails without writing a value. */
    int value = 0;
    glXGetFBConfigAttrib(display, config, name, &value);
    return value;
}

/* The format the program's request comes to: double-buffered RGBA, 32 bits
 * of colour, the depth buffer nearest 32 bits (the larger on a tie), no
 * stencil, accumulation or samples, the screen's depth. */
static GLXFBConfig ChooseConfig(Display* display, int screen) {
    static const int wanted[] = {GLX_X_RENDERABLE,
                                 True,
                                 GLX_DRAWABLE_TYPE,
                                 GLX_WINDOW_BIT,
                                 GLX_RENDER_TYPE,
                                 GLX_RGBA_BIT,
                                 GLX_DOUBLEBUFFER,
                                 True,
                                 GLX_BUFFER_SIZE,
                                 32,
                                 GLX_STENCIL_SIZE,
                                 0,
                                 GLX_CONFIG_CAVEAT,
                                 GLX_NONE,
                                 None};
    int n = 0, visualCount = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, screen, wanted, &n);
    XVisualInfo screenVisuals = {.screen = screen, .depth = DefaultDepth(display, screen)};
    XVisualInfo* visuals =
        XGetVisualInfo(display, VisualScreenMask | VisualDepthMask, &screenVisuals, &visualCount);
    GLXFBConfig best = NULL;
    int bestDepth = -1;
    for (int i = 0; i < n; ++i) {
        const GLXFBConfig c = configs[i];
        /* glXChooseFBConfig treats the buffer size as a minimum and may return formats with more
           than was asked, so exact values are checked here. */
        if (Attribute(display, c, GLX_BUFFER_SIZE) != 32 || Attribute(display, c, GLX_STENCIL_SIZE) != 0 ||
            Attribute(display, c, GLX_SAMPLES) != 0 || Attribute(display, c, GLX_ACCUM_RED_SIZE) != 0)
            continue;
        const VisualID id = (VisualID)Attribute(display, c, GLX_VISUAL_ID);
        int screenDepth = 0;
        /* Keeps only formats whose visual is among those of the screen's default depth, listed
           above. */
        for (int v = 0; v < visualCount; ++v) screenDepth |= visuals[v].visualid == id;
        if (!screenDepth) continue;
        const int depth = Attribute(display, c, GLX_DEPTH_SIZE);
        const int distance = abs(depth - 32), bestDistance = abs(bestDepth - 32);
        /* Depth 24 is 8 away from 32, so it loses to 32 itself; between 24 and 40 the tie goes to
           40. The first acceptable format is taken whatever its depth. */
        if (!best || distance < bestDistance || (distance == bestDistance && depth > bestDepth)) {
            best = c;
            bestDepth = depth;
        }
    }
    if (visuals) XFree(visuals);
    if (configs) XFree(configs);
    return best;
}

int main(int argc, char** argv) {
    /* Lets up to 64 MiB of free memory stay at the top of the heap before it is handed back, so
       that repeated allocation does not fault the same pages in again. Set before the first Xlib
       call allocates. */
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    const int figures = argc == 2 && strcmp(argv[1], "--figures") == 0;
    if (argc > 1 && !figures) {
        fprintf(stderr, "usage: dunrel_minimal [--figures]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "dunrel_minimal: no X display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const GLXFBConfig config = ChooseConfig(display, screen);
    XVisualInfo* visual = config ? glXGetVisualFromFBConfig(display, config) : NULL;
    if (!visual) {
        fprintf(stderr, "dunrel_minimal: no GLX format for the window\n");
        return 1;
    }
    viewWidth = DisplayWidth(display, screen);
    viewHeight = DisplayHeight(display, screen);
    XSetWindowAttributes attributes;
    memset(&attributes, 0, sizeof attributes);
    /* A window's colormap must belong to its visual, so the screen's default one serves only when
       the visuals are the same. */
    attributes.colormap =
        visual->visual == DefaultVisual(display, screen)
            ? DefaultColormap(display, screen)
            : XCreateColormap(display, RootWindow(display, screen), visual->visual, AllocNone);
    /* The window manager leaves such a window alone: no frame and no placing, so it covers the
       screen. */
    attributes.override_redirect = True;
    attributes.event_mask = ExposureMask | StructureNotifyMask;
    /* The back and border pixels are 0 from the memset. Naming the border pixel matters when the
       visual's depth differs from the root's, as the inherited border would then make the server
       refuse the window. */
    const Window window = XCreateWindow(
        display, RootWindow(display, screen), 0, 0, (unsigned)viewWidth, (unsigned)viewHeight, 0,
        visual->depth, InputOutput, visual->visual,
        CWColormap | CWOverrideRedirect | CWBackPixel | CWBorderPixel | CWEventMask, &attributes);
    XMapWindow(display, window);
    const GLXContext context = glXCreateNewContext(display, config, GLX_RGBA_TYPE, NULL, True);
    if (!context || !glXMakeCurrent(display, window, context)) {
        fprintf(stderr, "dunrel_minimal: no GL context\n");
        return 1;
    }
    SceneInit();
    /* Read after all the setup, so the animation starts near time 0. */
    startTick = previousTick = Ticks();
    if (!figures)
        for (;;) Frame(display, window);
    for (int c = 0; c < 2; ++c) {
        complexity = c == 0 ? 32 : 127;
        /* These unmeasured frames take in the recomputing of the wave terms after the change of
           complexity, so that Measure sees steady frames. */
        FramesFor(display, window, 1500);
        Measure(display, window, c == 0 ? "c32" : "c127");
    }
    /* The figures are out; the teardown is no part of them. */
    _Exit(0);
}
