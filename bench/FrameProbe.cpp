// SPDX-License-Identifier: MIT
#include "FrameProbe.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <vector>

#include "CountedAllocations.h"
#include "MallocCounter.h"
#include "OpenGL.h"
#include "OsServices.h"

namespace FrameProbe {

namespace {

using Clock = std::chrono::steady_clock;

// Times the parts of a frame through two hooks, one in place of the glClear pointer and one in
// place of the sleep function. Install saves the real glClear and sets both hooks, and must run
// before any frame that is to be measured. Start takes baselines and opens recording; each clear
// then stamps the slot numbered count, and the sleep after it fills the rest of that slot and
// advances count. Stop closes recording and turns the counter differences and the stamps into
// per-frame figures and medians, which Write prints.
struct Frame {
    Clock::time_point clear, sleepStart, sleepEnd;
};

// The sleep runs on the render thread in the program, on the main thread in
// the bare loop; the clear always on the main thread.
constexpr size_t kFrames = 8192;
Frame frames[kFrames];
// Both the number of finished frames and the index of the slot being filled. Sleep raises it after
// sleepEnd is stored, so a thread that sees the new count also sees the finished slot.
std::atomic<size_t> count{0};
std::atomic<bool> recording{false};
decltype(gl::glClear) realClear = nullptr;

Clock::time_point startTime;
double startCpuMs = 0;
long startFaults = 0, startNews = 0, startMallocs = 0;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double MainThreadCpuMs() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

long ProcessFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// Works on its own copy, since nth_element reorders the values. An even count gives the upper of
// the two middle values: of 1, 2, 3, 4 it returns 3.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void Clear(GLbitfield mask) {
    if (recording.load()) {
        const size_t n = count.load();
        if (n < kFrames) frames[n].clear = Clock::now();
    }
    realClear(mask);
}

void Sleep(os::DWORD ms) {
    // Flag and slot are read once, so a recording that opens during the sleep cannot store an end
    // without a start.
    const bool on = recording.load();
    const size_t n = count.load();
    if (on && n < kFrames) frames[n].sleepStart = Clock::now();
    timespec left{0, long(ms) * 1000000L};
    // nanosleep writes the unslept time back to left, so a signal does not lengthen the sleep.
    while (nanosleep(&left, &left) == -1 && errno == EINTR) {}
    if (on && n < kFrames) {
        frames[n].sleepEnd = Clock::now();
        count.store(n + 1);
    }
}

}  // namespace

void Install() {
    realClear = gl::glClear;
    gl::glClear = Clear;
    os::SetClockForTesting(nullptr, Sleep);
}

void Start() {
    count = 0;
    startNews = counted::SinceStart().All();
    startMallocs = MallocCounter::Mallocs();
    startFaults = ProcessFaults();
    startCpuMs = MainThreadCpuMs();
    startTime = Clock::now();
    // Set last, so that no hook stores into a slot before the count and baselines are reset.
    recording = true;
}

Figures Stop() {
    recording = false;
    Figures f;
    const double wallMs = Ms(Clock::now() - startTime);
    const double cpuMs = MainThreadCpuMs() - startCpuMs;
    const long faults = ProcessFaults() - startFaults;
    const long news = counted::SinceStart().All() - startNews;
    const long mallocs = MallocCounter::Mallocs() - startMallocs;
    const size_t n = std::min(count.load(), kFrames);
    // Without a finished frame the divisions below have no meaning; the figures stay 0.
    if (n == 0) return f;
    f.frames = long(n);
    f.fps = n / wallMs * 1e3;
    f.cpuMsPerFrame = cpuMs / n;
    f.faultsPerFrame = double(faults) / n;
    f.newsPerFrame = double(news) / n;
    f.mallocsPerFrame = double(mallocs) / n;
    std::vector<double> frame, sleep, back;
    // The first frame's clear may fall before Start.
    for (size_t i = 1; i + 1 < n; ++i) {
        // The last frame is left out too, since backMs needs the clear that follows: with n = 5, i
        // runs from 1 to 3.
        frame.push_back(Ms(frames[i].sleepStart - frames[i].clear));
        sleep.push_back(Ms(frames[i].sleepEnd - frames[i].sleepStart));
        back.push_back(Ms(frames[i + 1].clear - frames[i].sleepEnd));
    }
    f.frameMs = Median(frame);
    f.sleepMs = Median(sleep);
    f.backMs = Median(back);
    return f;
}

void Write(std::FILE* out, const char* prefix, const Figures& f) {
    std::fprintf(out,
                 "%s.frames %ld\n%s.fps %.4f\n%s.cpu %.5f\n%s.faults %.4f\n%s.frame %.5f\n%s.sleep %.5f\n"
                 "%s.back %.5f\n%s.news %.5f\n%s.mallocs %.5f\n",
                 prefix, f.frames, prefix, f.fps, prefix, f.cpuMsPerFrame, prefix, f.faultsPerFrame, prefix,
                 f.frameMs, prefix, f.sleepMs, prefix, f.backMs, prefix, f.newsPerFrame, prefix,
                 f.mallocsPerFrame);
    std::fflush(out);
}

}  // namespace FrameProbe
