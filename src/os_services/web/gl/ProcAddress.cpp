// SPDX-License-Identifier: MIT
// The one way in: entry points by name, and binding to a context.
#include <cstring>
#include <type_traits>

#include "Backend.h"
#include "Entries.h"
#include "State.h"
#include "WebGL11.h"

namespace webgl {

namespace {

// The caller casts each to the type of GL/gl.h's or GL/glu.h's declaration.
#define DUNREL_HANDED_OUT(name)                                            \
    static_assert(std::is_same_v<decltype(entry::name), decltype(::name)>, \
                  #name " must have the type of its declaration");
#include "HandedOut.inc"
#undef DUNREL_HANDED_OUT

struct Named {
    const char* name;
    void* function;
};

// Every entry point but glDrawElements first draws what glDrawElements calls
// left to be joined, so that it is drawn in its place among the calls.
template <auto Function>
struct FlushingFirst;
template <typename R, typename... A, R (*Function)(A...)>
struct FlushingFirst<Function> {
    static R Call(A... args) {
        backend::Flush();
        return Function(args...);
    }
};

template <auto Function>
constexpr bool IsDrawElements() {
    if constexpr (std::is_same_v<decltype(Function), decltype(&entry::glDrawElements)>)
        return Function == &entry::glDrawElements;
    return false;
}

template <auto Function>
Named Entry(const char* name) {
    if constexpr (IsDrawElements<Function>())
        return {name, reinterpret_cast<void*>(Function)};
    else
        return {name, reinterpret_cast<void*>(&FlushingFirst<Function>::Call)};
}

#define DUNREL_HANDED_OUT(name) Entry<&entry::name>(#name),
const Named kEntries[] = {
#include "HandedOut.inc"
};
#undef DUNREL_HANDED_OUT

}  // namespace

void* ProcAddress(const char* name) {
    if (name == nullptr) return nullptr;
    for (const Named& e : kEntries)
        if (std::strcmp(e.name, name) == 0) return e.function;
    return nullptr;
}

bool AttachToCurrentContext(const char** why) {
    const char* reason = nullptr;
    ResetState();
    const bool ok = backend::Attach(&reason);
    if (why) *why = reason;
    return ok;
}

void Flush() { backend::Flush(); }

}  // namespace webgl
