// SPDX-License-Identifier: MIT
#include "Thread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>

#include "MainLoop.h"

namespace forms {
namespace {

// One queued call. It lives on the calling thread's stack while that thread
// waits for it, so a synchronous call allocates nothing.
struct SyncRequest {
    TThreadMethod method;
    std::exception_ptr error;
    std::atomic<bool> done{false};
    SyncRequest* next = nullptr;
};

// All threads share one queue, as the main thread drains it without knowing
// which thread object a call came from. The lock and the condition are never
// destroyed: an exit() on the main thread (Xlib's handler of a fatal X error)
// runs static destructors while the render thread may still wait on them.
std::mutex& syncMutex = *new std::mutex;
std::condition_variable& syncChanged = *new std::condition_variable;
SyncRequest* queueHead = nullptr;
SyncRequest* queueTail = nullptr;
// A wake-up is on its way to the main loop and has not found the queue empty
// yet. Keeps the loop's wake-up pipe from filling with one entry per call
// while the main thread is busy elsewhere.
bool wakePending = false;

// Wakes the main loop unless a wake-up is on its way; whether one is now.
// Only a delivered wake-up counts as on its way: after a failed one the next
// caller, or this one later, tries again. Takes and returns the lock held.
bool WakeUnlessPending(std::unique_lock<std::mutex>& lock) {
    if (wakePending) return true;
    wakePending = true;
    lock.unlock();
    const bool delivered = WakeMainLoop();
    lock.lock();
    if (!delivered) {
        wakePending = false;
        syncChanged.notify_all();  // callers waiting on this wake-up try their own
    }
    return delivered;
}

// Static initialisation runs on the main thread.
const std::thread::id mainThreadId = std::this_thread::get_id();

}  // namespace

TThread::TThread() = default;

TThread::~TThread() = default;

void TThread::Terminate() { terminated_.store(true); }

bool TThread::Terminated() const { return terminated_.load(); }

void TThread::Execute() {
    BeginSteps();
    while (!Terminated()) Step();
    EndSteps();
}

void TThread::Finished() {
    std::lock_guard lock(syncMutex);
    finished_ = true;
    syncChanged.notify_all();
}

void TThread::RunQueuedUntilFinished() {
    std::unique_lock lock(syncMutex);
    while (!finished_) {
        if (queueHead) {
            lock.unlock();
            CheckSynchronize();
            lock.lock();
        } else {
            syncChanged.wait(lock);
        }
    }
}

bool TThread::CheckSynchronize() {
    bool ran = false;
    std::unique_lock lock(syncMutex);
    while (SyncRequest* request = queueHead) {
        queueHead = request->next;
        if (!queueHead) queueTail = nullptr;
        lock.unlock();
        try {
            request->method();
        } catch (...) {
            request->error = std::current_exception();
        }
        lock.lock();
        // The caller may return and drop the request as soon as it sees this.
        request->done.store(true, std::memory_order_release);
        syncChanged.notify_all();
        ran = true;
    }
    wakePending = false;
    return ran;
}

void TThread::Synchronize(TThreadMethod Method) {
    if (std::this_thread::get_id() == mainThreadId) {
        Method();
        return;
    }
    SyncRequest request;
    request.method = Method;
    {
        std::unique_lock lock(syncMutex);
        if (queueTail)
            queueTail->next = &request;
        else
            queueHead = &request;
        queueTail = &request;
        syncChanged.notify_all();  // a main thread waiting in Free()
        WakeUnlessPending(lock);
    }
    // Most steps are short: a brief spin catches their end without the
    // second thread wake-up that a wait on the condition costs.
    const auto spinUntil = std::chrono::steady_clock::now() + std::chrono::microseconds(50);
    while (!request.done.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < spinUntil)
        std::this_thread::yield();
    if (!request.done.load(std::memory_order_acquire)) {
        std::unique_lock lock(syncMutex);
        while (!request.done.load(std::memory_order_relaxed)) {
            const bool onItsWay = WakeUnlessPending(lock);
            if (request.done.load(std::memory_order_relaxed)) break;
            // A loop that could not be woken (its queue full, or not there
            // yet) is tried again shortly.
            if (onItsWay)
                syncChanged.wait(lock);
            else
                syncChanged.wait_for(lock, std::chrono::milliseconds(1));
        }
    }
    if (request.error) std::rethrow_exception(request.error);
}

}  // namespace forms
