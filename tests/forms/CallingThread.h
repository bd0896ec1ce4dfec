// SPDX-License-Identifier: MIT
// A thread that hands numbered calls to the main thread, and what it leaves
// behind, for the tests of TThread.
#pragma once

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Thread.h"

// What a test thread leaves behind; it outlives the thread object, which
// Free deletes.
struct Log {
    std::vector<int> ran;              // written by calls on the main thread
    std::vector<bool> ranOnMain;       // likewise
    std::vector<int> seenAfterReturn;  // written by the body; read after Free
    bool closed = false;               // the closing call ran
    std::string caught;                // what the body caught from a call
    std::atomic<bool> bodyStarted{false};
    std::atomic<int> queued{0};  // calls the body has begun to hand over
};

// Hands numbered calls to the main thread (a fixed number, or until
// terminated when `calls` is 0), then one closing call.
class CallingThread : public forms::TThread {
public:
    CallingThread(Log& log, int calls, int throwAt = -1) : log_(log), calls_(calls), throwAt_(throwAt) {}

protected:
    void Execute() override {
        log_.bodyStarted = true;
        for (int i = 0; calls_ == 0 ? !Terminated() : i < calls_; ++i) {
            current_ = i;
            log_.queued = i + 1;
            try {
                Synchronize(forms::TThreadMethod::Bind<&CallingThread::Step>(this));
            } catch (const std::runtime_error& e) {
                log_.caught = e.what();
            }
            log_.seenAfterReturn.push_back(last_);
        }
        Synchronize(forms::TThreadMethod::Bind<&CallingThread::Close>(this));
    }

private:
    void Step() {
        log_.ran.push_back(current_);
        log_.ranOnMain.push_back(std::this_thread::get_id() == mainThread);
        last_ = current_;
        if (current_ == throwAt_) throw std::runtime_error("step " + std::to_string(current_));
    }
    void Close() { log_.closed = true; }

    Log& log_;
    int calls_;
    int throwAt_;
    int current_ = -1;
    int last_ = -1;

public:
    static inline std::thread::id mainThread = std::this_thread::get_id();
};
