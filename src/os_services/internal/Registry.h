// SPDX-License-Identifier: MIT
// Inside the OS layer only: the objects a half keeps behind one kind of
// opaque handle, for halves whose system has no such objects of its own.
#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

namespace os {

// Each object lives until the program ends, so a handle, once valid, stays
// valid; the registry owns them, which keeps them reachable, and tells our
// handles from anything else. Registries are never destroyed: a call that
// comes in while the process exits still finds its object.
template <typename T>
class Registry {
public:
    static Registry& Instance() {
        static Registry* registry = new Registry;
        return *registry;
    }
    T* Keep(std::unique_ptr<T> object) {
        std::lock_guard<std::mutex> hold(lock_);
        T* handle = object.get();
        objects_.emplace(handle, std::move(object));
        return handle;
    }
    bool Holds(const T* handle) {
        std::lock_guard<std::mutex> hold(lock_);
        return handle != nullptr && objects_.count(handle) != 0;
    }

private:
    Registry() = default;
    std::mutex lock_;
    std::unordered_map<const T*, std::unique_ptr<T>> objects_;
};

}  // namespace os
