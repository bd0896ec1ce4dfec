// SPDX-License-Identifier: MIT
// Preloaded into the program under test: a stand-in for pthread_create that
// refuses, as a system out of threads does (EAGAIN), the threads the
// program makes through std::thread, from the one numbered
// $DUNREL_FAIL_THREADS_FROM on (the first is 1). Threads the libraries
// make themselves (Mesa's) are made as usual.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdlib.h>
#include <string.h>

static atomic_int made;

int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*), void* arg) {
    static int (*next)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    if (!next) *(void**)&next = dlsym(RTLD_NEXT, "pthread_create");
    Dl_info caller;
    const char* from = getenv("DUNREL_FAIL_THREADS_FROM");
    if (from && dladdr(__builtin_return_address(0), &caller) && caller.dli_fname &&
        strstr(caller.dli_fname, "libstdc++") && atomic_fetch_add(&made, 1) + 1 >= atoi(from))
        return EAGAIN;
    return next(thread, attr, start, arg);
}
