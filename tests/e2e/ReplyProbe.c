// SPDX-License-Identifier: MIT
// Preloaded into the program under test: appends a line to
// $DUNREL_REPLY_LOG whenever a thread other than the main one waits for an
// X reply. Two threads waiting on one connection can both wait for ever when
// the server goes away, so the program must never do it. Every wait, Xlib's
// and GLX's, goes through libxcb's two entry points; each call is then
// passed on unchanged.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

typedef struct xcb_connection_t xcb_connection_t;
typedef struct xcb_generic_error_t xcb_generic_error_t;

static void note_other_thread(const char* entry) {
    if (gettid() == getpid()) return;
    const char* path = getenv("DUNREL_REPLY_LOG");
    if (!path) return;
    char line[96];
    int length = snprintf(line, sizeof line, "%s on thread %d\n", entry, (int)gettid());
    int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    ssize_t ignored = write(fd, line, (size_t)length);
    (void)ignored;
    close(fd);
}

void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int request, xcb_generic_error_t** e) {
    static void* (*next)(xcb_connection_t*, unsigned int, xcb_generic_error_t**);
    if (!next) *(void**)&next = dlsym(RTLD_NEXT, "xcb_wait_for_reply");
    note_other_thread("xcb_wait_for_reply");
    return next(c, request, e);
}

void* xcb_wait_for_reply64(xcb_connection_t* c, uint64_t request, xcb_generic_error_t** e) {
    static void* (*next)(xcb_connection_t*, uint64_t, xcb_generic_error_t**);
    if (!next) *(void**)&next = dlsym(RTLD_NEXT, "xcb_wait_for_reply64");
    note_other_thread("xcb_wait_for_reply64");
    return next(c, request, e);
}
