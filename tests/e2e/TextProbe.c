// SPDX-License-Identifier: MIT
// Preloaded into the program under test: records every string that FLTK
// draws through Xft into $DUNREL_TEXT_LOG, one line per call, "x y right
// text" with the position in the drawable and the column just past the
// string's last inked pixel (x if it has no ink), so the tests can read the
// window's texts as a user sees them, find where they stand and whether a
// clip cut them. Each call is then passed on unchanged.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

// Xft's headers may be missing: its opaque types and XGlyphInfo's layout
// are declared here.
typedef uint32_t FcChar32;
typedef unsigned char FcChar8;
typedef struct XftDraw XftDraw;
typedef struct XftColor XftColor;
typedef struct XftFont XftFont;
typedef struct _XDisplay Display;
typedef struct {
    unsigned short width, height;
    short x, y;
    short xOff, yOff;
} XGlyphInfo;

static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

static void write_line(int x, int y, int right, const char* line, size_t n) {
    const char* path = getenv("DUNREL_TEXT_LOG");
    if (!path) return;
    char where[48];
    int length = snprintf(where, sizeof where, "%d %d %d ", x, y, right);
    pthread_mutex_lock(&lock);
    int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ssize_t ignored = write(fd, where, (size_t)length);
        ignored = write(fd, line, n);
        (void)ignored;
        close(fd);
    }
    pthread_mutex_unlock(&lock);
}

// Where the ink of the string drawn at x ends, measured in the same font as
// it is drawn. `len` leaves trailing blanks out: they have no ink, but Xft
// counts their origins into the box.
static int ink_right(XftDraw* draw, XftFont* font, int x, const void* string, int len, int utf8) {
    static Display* (*display_of)(XftDraw*);
    static void (*extents32)(Display*, XftFont*, const FcChar32*, int, XGlyphInfo*);
    static void (*extents8)(Display*, XftFont*, const FcChar8*, int, XGlyphInfo*);
    if (!display_of) {
        *(void**)&display_of = dlsym(RTLD_DEFAULT, "XftDrawDisplay");
        *(void**)&extents32 = dlsym(RTLD_DEFAULT, "XftTextExtents32");
        *(void**)&extents8 = dlsym(RTLD_DEFAULT, "XftTextExtentsUtf8");
    }
    if (len <= 0 || !display_of || !extents32 || !extents8) return x;
    XGlyphInfo info = {0};
    if (utf8)
        extents8(display_of(draw), font, string, len, &info);
    else
        extents32(display_of(draw), font, string, len, &info);
    return x - info.x + info.width;
}

static size_t put_utf8(char* out, FcChar32 c) {
    if (c == '\n') c = ' ';  // one drawn string, one line of the log
    if (c < 0x80) {
        out[0] = (char)c;
        return 1;
    }
    if (c < 0x800) {
        out[0] = (char)(0xC0 | c >> 6);
        out[1] = (char)(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = (char)(0xE0 | c >> 12);
        out[1] = (char)(0x80 | ((c >> 6) & 0x3F));
        out[2] = (char)(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = (char)(0xF0 | c >> 18);
    out[1] = (char)(0x80 | ((c >> 12) & 0x3F));
    out[2] = (char)(0x80 | ((c >> 6) & 0x3F));
    out[3] = (char)(0x80 | (c & 0x3F));
    return 4;
}

void XftDrawString32(XftDraw* draw, const XftColor* color, XftFont* font, int x, int y,
                     const FcChar32* string, int len) {
    static void (*next)(XftDraw*, const XftColor*, XftFont*, int, int, const FcChar32*, int);
    if (!next) *(void**)&next = dlsym(RTLD_NEXT, "XftDrawString32");
    char* line = len > 0 ? malloc((size_t)len * 4 + 1) : NULL;
    if (line) {
        size_t n = 0;
        for (int i = 0; i < len; ++i) n += put_utf8(line + n, string[i]);
        line[n++] = '\n';
        int inked = len;
        while (inked > 0 && string[inked - 1] == ' ') --inked;
        write_line(x, y, ink_right(draw, font, x, string, inked, 0), line, n);
        free(line);
    }
    next(draw, color, font, x, y, string, len);
}

void XftDrawStringUtf8(XftDraw* draw, const XftColor* color, XftFont* font, int x, int y,
                       const FcChar8* string, int len) {
    static void (*next)(XftDraw*, const XftColor*, XftFont*, int, int, const FcChar8*, int);
    if (!next) *(void**)&next = dlsym(RTLD_NEXT, "XftDrawStringUtf8");
    char* line = len > 0 ? malloc((size_t)len + 1) : NULL;
    if (line) {
        for (int i = 0; i < len; ++i) line[i] = string[i] == '\n' ? ' ' : (char)string[i];
        line[len] = '\n';
        int inked = len;
        while (inked > 0 && string[inked - 1] == ' ') --inked;
        write_line(x, y, ink_right(draw, font, x, string, inked, 1), line, (size_t)len + 1);
        free(line);
    }
    next(draw, color, font, x, y, string, len);
}
