// SPDX-License-Identifier: MIT
// Preloaded into the real program: writes the CLOCK_MONOTONIC time of its
// first presented frame, in nanoseconds, to $DUNREL_FIRST_SWAP_LOG. The
// program reaches GLX through dlopen, so glXSwapBuffers cannot be caught;
// Mesa's GLX presents a swapped frame with XShmPutImage or XPutImage, and
// only those calls made from Mesa's GLX library count.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static atomic_int done;

static void note(void* caller) {
    if (atomic_load(&done)) return;
    Dl_info info;
    if (!dladdr(caller, &info) || !info.dli_fname || !strstr(info.dli_fname, "libGLX_mesa")) return;
    if (atomic_exchange(&done, 1)) return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* path = getenv("DUNREL_FIRST_SWAP_LOG");
    if (!path) return;
    char text[32];
    int n = snprintf(text, sizeof text, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    ssize_t ignored = write(fd, text, (size_t)n);
    (void)ignored;
    close(fd);
}

// The X types are passed through untouched.
typedef int (*PutImage)(void*, unsigned long, void*, void*, int, int, int, int, unsigned, unsigned);
typedef int (*ShmPutImage)(void*, unsigned long, void*, void*, int, int, int, int, unsigned, unsigned, int);

int XPutImage(void* d, unsigned long w, void* gc, void* image, int sx, int sy, int dx, int dy, unsigned width,
              unsigned height) {
    static PutImage next;
    if (!next) *(void**)&next = dlsym(RTLD_NEXT, "XPutImage");
    int result = next(d, w, gc, image, sx, sy, dx, dy, width, height);
    note(__builtin_return_address(0));
    return result;
}

int XShmPutImage(void* d, unsigned long w, void* gc, void* image, int sx, int sy, int dx, int dy,
                 unsigned width, unsigned height, int send_event) {
    static ShmPutImage next;
    if (!next) *(void**)&next = dlsym(RTLD_NEXT, "XShmPutImage");
    int result = next(d, w, gc, image, sx, sy, dx, dy, width, height, send_event);
    note(__builtin_return_address(0));
    return result;
}
