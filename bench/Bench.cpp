// SPDX-License-Identifier: MIT
// The program's speed and memory figures, each printed beside its
// references from the same run: the minimal reference, a plain C program on
// Xlib and GLX that draws the same scene and shares nothing with the
// program (dunrel_minimal); and a bare loop that draws it with the program's
// own renderer on one thread (dunrel_bare), as it is and paced. Program and
// reference run in processes of their own, in interleaved rounds, so that a
// busy machine slows both alike; the frames also side by side, when a
// second server is named. A failed run voids its round, and says so. Prints,
// asserts nothing. Run on a private 1920x1080 Xvfb:
//   [DUNREL_BENCH_DISPLAY2=:n DUNREL_BENCH_XAUTHORITY2=file]
//   dunrel_bench <dunrel> <first-swap shim> <dunrel_bare> <dunrel_minimal>
//   dunrel_bench --program        (run by the bench: the program's frames)
#include <FL/Fl.H>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ChildWindows.h"
#include "Forms.h"
#include "FrameProbe.h"
#include "MyRenderer.h"
#include "OsServices.h"
#include "RenderForm.h"
#include "Runs.h"
#include "Thread.h"

namespace {

using Clock = std::chrono::steady_clock;
using Runs::Percentile;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::string Text(const char* format, double value) {
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void Figure(const char* what, double value, const char* unit, const std::string& against) {
    std::printf("%-56s %9.3f %-4s %s\n", what, value, unit, against.c_str());
    std::fflush(stdout);
}

// ==== in the child: the real window and render thread ======================

using FrameProbe::kMeasure;
using FrameProbe::kSettle;

class Pinger : public forms::TThread {
public:
    std::vector<double> micros;
    std::atomic<bool> done{false};

protected:
    void Execute() override {
        const auto empty = forms::TThreadMethod::Bind<&Pinger::Nothing>(this);
        micros.reserve(kCalls);
        for (int i = 0; i < kCalls; ++i) {
            const auto start = Clock::now();
            Synchronize(empty);
            micros.push_back(Seconds(Clock::now() - start) * 1e6);
        }
        done = true;
        Fl::awake();
    }

private:
    static constexpr int kCalls = 10000;
    void Nothing() {}
};

void RoundTrip() {
    auto* pinger = new Pinger;
    pinger->Resume();
    while (!pinger->done) Fl::wait(0.1);
    const auto micros = pinger->micros;
    pinger->Free();
    std::printf("sync.median %.3f\nsync.p99 %.3f\n", Percentile(micros, 0.5), Percentile(micros, 0.99));
}

// Each step a timeout on the main thread, between frames: settle at
// C = 32, measure, switch to 127, settle, measure.
void ProgramTick(void*) {
    static int step = 0;
    CmyRenderer* r = RenderForm->Renderer;
    switch (step++) {
    case 0:
        std::printf("windows %s\n", ChildWindows::Geometry(RenderForm->Handle()).c_str());
        FrameProbe::Start();
        Fl::add_timeout(kMeasure, ProgramTick);
        break;
    case 1:
        FrameProbe::Write(stdout, "c32", FrameProbe::Stop());
        r->Scene_Complexity = 127;
        Fl::add_timeout(kSettle, ProgramTick);
        break;
    case 2:
        FrameProbe::Start();
        Fl::add_timeout(kMeasure, ProgramTick);
        break;
    default:
        FrameProbe::Write(stdout, "c127", FrameProbe::Stop());
        std::_Exit(0);  // the window's teardown is no part of the figures
    }
}

int ProgramFigures() {
    forms::SetupProcess();
    os::SetupHeap();
    forms::Application->Initialize();
    os::StartReadingFonts();
    os::PrepareWindowVisual(CGLR::PixelFormatRequest());
    os::RaiseUnlessFontsFound();
    RoundTrip();
    forms::Application->CreateForm(RenderForm);
    FrameProbe::Install();
    Fl::add_timeout(kSettle, ProgramTick);
    forms::Application->Run();
    return 0;
}

// ==== in the bench ==========================================================

using Runs::Column;
using Runs::ColumnOf;
using Runs::Present;
using Runs::Run;

double Median(const Column& column) { return Percentile(Present(column), 0.5); }

std::string Ratios(const Column& a, const Column& b) { return Runs::Ratios(Runs::PairRatios(a, b)); }

struct Memory {
    double rssMb = 0, privateDirtyMb = 0, fontCachesMb = 0;
};

// The process's resident and private dirty memory after `seconds`, and how
// much of it fontconfig's cache files are; none when it ended before.
std::optional<Memory> MemoryOf(const std::string& binary, int seconds) {
    const pid_t pid = Runs::Spawn({binary}, {});
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    Memory m;
    bool read = false, fontCache = false;
    std::string line;
    while (std::getline(smaps, line)) {
        char key[64];
        long kb = 0;
        if (std::sscanf(line.c_str(), "%63[A-Za-z_]: %ld kB", key, &kb) != 2) {
            // A mapping's heading: its address range, then its file, if any.
            fontCache = line.find("/fontconfig/") != std::string::npos;
        } else if (std::strcmp(key, "Rss") == 0) {
            m.rssMb += kb / 1024.0;
            if (fontCache) m.fontCachesMb += kb / 1024.0;
            read = true;
        } else if (std::strcmp(key, "Private_Dirty") == 0) {
            m.privateDirtyMb += kb / 1024.0;
        }
    }
    Runs::Stop(pid);
    if (!read) return std::nullopt;
    return m;
}

void LoadAverage(const char* when) {
    std::ifstream in("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    in >> one >> five >> fifteen;
    std::printf("load average %s: %.2f %.2f %.2f (%u cores)\n", when, one, five, fifteen,
                std::thread::hardware_concurrency());
}

// n rounds of one run of each, the order turned by one every round, so that
// a load that rises or falls during the rounds favours none; with two runs
// the order alternates.
void InRounds(int n, const std::vector<std::function<void()>>& runs) {
    for (int i = 0; i < n; ++i)
        for (size_t k = 0; k < runs.size(); ++k) runs[(i + k) % runs.size()]();
}

void StartUpFigure(const std::string& program, const std::string& reference, const std::string& name,
                   const std::string& shim, int pairs, const char* target) {
    Column p, r;
    InRounds(pairs, {[&] { p.push_back(Runs::StartUpMs(program, shim)); },
                     [&] { r.push_back(Runs::StartUpMs(reference, shim)); }});
    const auto missing = [](const Column& c) { return std::count(c.begin(), c.end(), std::nullopt); };
    std::string none;
    if (missing(p) || missing(r))
        none = "; no frame (timed out at 10 s or ended): program " + std::to_string(missing(p)) + ", " +
               name + " " + std::to_string(missing(r)) + " time(s), those pairs not counted";
    Figure(("start to first frame, program against the " + name + ", " + std::to_string(pairs) + " pairs")
               .c_str(),
           Median(p), "ms",
           Text((name + " %.1f ms; paired ratio ").c_str(), Median(r)) + Ratios(p, r) + target + none);
}

// Each round's difference; a round with a failed run is void.
std::vector<double> Differences(const Column& a, const Column& b) {
    std::vector<double> d;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] && b[i]) d.push_back(*a[i] - *b[i]);
    return d;
}

std::string Range(const std::vector<double>& d, size_t rounds) {
    return Text("median %.1f", Percentile(d, 0.5)) + Text(" (%.1f", Percentile(d, 0)) +
           Text(" to %.1f MB", Percentile(d, 1)) +
           (d.size() < rounds ? ", " + std::to_string(rounds - d.size()) + " round(s) void" : "") + ")";
}

void MemoryFigures(const std::string& program, const std::string& bare, const std::string& minimal) {
    constexpr int kRounds = 3;
    std::vector<std::optional<Memory>> p, b, m;
    InRounds(kRounds, {[&] { p.push_back(MemoryOf(program, 5)); }, [&] { b.push_back(MemoryOf(bare, 5)); },
                       [&] { m.push_back(MemoryOf(minimal, 5)); }});
    const auto column = [](const std::vector<std::optional<Memory>>& runs, double Memory::*field) {
        Column c;
        for (const auto& run : runs) c.push_back(run ? std::optional((*run).*field) : std::nullopt);
        return c;
    };
    for (const auto field : {&Memory::rssMb, &Memory::privateDirtyMb}) {
        const Column cp = column(p, field), cb = column(b, field), cm = column(m, field);
        const bool rss = field == &Memory::rssMb;
        const auto againstMinimal = Differences(cp, cm);
        Figure((std::string(rss ? "resident" : "private dirty") +
                " memory after 5 s, program minus minimal reference")
                   .c_str(),
               Percentile(againstMinimal, 0.5), "MB",
               Range(againstMinimal, kRounds) + Text("; program %.1f MB, ", Median(cp)) +
                   Text("minimal reference %.1f MB, ", Median(cm)) + Text("bare loop %.1f MB; ", Median(cb)) +
                   "program minus bare loop " + Range(Differences(cp, cb), kRounds) +
                   (rss ? "; target program minus minimal <= 5" : ""));
    }
    Figure("of the program's resident memory, fontconfig's cache files (shared, clean)",
           Median(column(p, &Memory::fontCachesMb)), "MB",
           Text("minimal reference %.1f MB", Median(column(m, &Memory::fontCachesMb))));
}

// A figure of the program's runs against the reference runs of the same
// rounds: their medians and the median of the rounds' ratios.
std::string Against(const std::vector<Run>& p, const std::vector<Run>& ref, const std::string& name,
                    const std::string& reference, const char* format) {
    return Text((reference + " " + format + ", ").c_str(), Median(ColumnOf(ref, name))) + "paired ratio " +
           Ratios(ColumnOf(p, name), ColumnOf(ref, name));
}

void FrameFigures(const std::string& self, const std::string& bare, const std::string& minimal,
                  std::string& windows) {
    constexpr int kRounds = 9;
    std::vector<Run> p, b, m;
    InRounds(kRounds, {[&] {
                           p.push_back(Runs::Child({self, "--program"}));
                           if (p.back().ok) windows = p.back().windows;
                       },
                       [&] {
                           b.push_back(Runs::Child({bare, "--figures"}));
                       },
                       [&] {
                           m.push_back(Runs::Child({minimal, "--figures"}));
                       }});
    const auto median = [](const std::vector<Run>& runs, const std::string& name) {
        return Median(ColumnOf(runs, name));
    };
    const std::string rounds = " (median of " + std::to_string(kRounds) + " rounds)";
    for (const char* c : {"c32", "c127"}) {
        const std::string k = c;
        const std::string label = k == "c32" ? "C = 32" : "C = 127";
        for (const auto* ref : {&m, &b}) {
            const std::string reference = ref == &b ? "bare loop" : "minimal reference";
            Figure(("frame rate, program, " + label + rounds).c_str(), median(p, k + ".fps"), "fps",
                   Against(p, *ref, k + ".fps", reference, "%.1f fps"));
            Figure(("main thread CPU per frame, program, " + label).c_str(), median(p, k + ".cpu"), "ms",
                   Against(p, *ref, k + ".cpu", reference, "%.3f ms"));
        }
        Figure(("main thread CPU per frame, minimal reference / bare loop, " + label).c_str(),
               median(m, k + ".cpu"), "ms", Against(m, b, k + ".cpu", "bare loop", "%.3f ms"));
        Figure(("page faults per frame, whole process, program, " + label).c_str(), median(p, k + ".faults"),
               "",
               Text("bare loop %.2f", median(b, k + ".faults")) +
                   Text(", minimal reference %.2f", median(m, k + ".faults")));
        std::printf(
            "  %-6s split, median ms: program frame %.3f, sleep %.3f, way back %.3f; "
            "bare loop frame %.3f, sleep %.3f, way back %.3f\n",
            label.c_str(), median(p, k + ".frame"), median(p, k + ".sleep"), median(p, k + ".back"),
            median(b, k + ".frame"), median(b, k + ".sleep"), median(b, k + ".back"));
    }
    Figure("operator new per frame, program, C = 32", median(p, "c32.news"), "",
           Text("target 0; bare loop %.2f", median(b, "c32.news")));
    Figure("malloc per frame, program, C = 32 (Mesa and X too)", median(p, "c32.mallocs"), "",
           Text("bare loop %.2f", median(b, "c32.mallocs")));
    Figure("surface heights and normals, C = 127, CPU per frame", median(b, "surface.median"), "ms",
           Text("p10 %.3f", median(b, "surface.p10")) + Text(", p90 %.3f ms", median(b, "surface.p90")) +
               Text(" over %.0f frames, median of ", median(b, "surface.calls")) + std::to_string(kRounds) +
               " runs; target <= 0.3");
    Figure("synchronous call round trip, median (10000 calls)", median(p, "sync.median"), "us",
           "target <= 20");
    Figure("synchronous call round trip, p99", median(p, "sync.p99"), "us", "target <= 200");
}

// Two runs at the same time, each on a server of its own, the servers
// swapped every round: a load that comes and goes meets both alike, which
// one-after-the-other rounds on a shared machine cannot promise. Each
// slows the other, so the frame rates are lower than alone.
void SideBySide(int rounds, const std::vector<std::string>& first, const std::vector<std::string>& second,
                const std::vector<std::string>& otherServer, std::vector<Run>& a, std::vector<Run>& b) {
    for (int i = 0; i < rounds; ++i) {
        const std::vector<std::string> none;
        const auto& envA = i % 2 ? otherServer : none;
        const auto& envB = i % 2 ? none : otherServer;
        Run ra;
        std::thread t([&] { ra = Runs::Child(first, envA); });
        Run rb = Runs::Child(second, envB);
        t.join();
        a.push_back(ra);
        b.push_back(rb);
    }
}

// Against the minimal reference; against the bare loop as it is; and
// against the bare loop paced as the design asks: a second thread hands
// every frame over, which costs two more thread wake-ups per frame that
// every program of this design pays.
void SideBySideFigures(const std::string& self, const std::string& bare, const std::string& minimal,
                       const std::string& windows, const std::vector<std::string>& otherServer) {
    constexpr int kRounds = 8, kWindowRounds = 6;
    std::vector<Run> p, b, p2, q, p3, m, w, b2;
    SideBySide(kRounds, {self, "--program"}, {minimal, "--figures"}, otherServer, p3, m);
    SideBySide(kRounds, {self, "--program"}, {bare, "--figures"}, otherServer, p, b);
    SideBySide(kRounds, {self, "--program"}, {bare, "--figures", "--paced"}, otherServer, p2, q);
    // Whether the panels' windows cost the picture anything: the bare loop
    // with plain windows where they lie, beside the bare loop.
    SideBySide(kWindowRounds, {bare, "--figures", "--windows", windows}, {bare, "--figures"}, otherServer, w,
               b2);
    const std::string rounds = " (" + std::to_string(kRounds) + " rounds)";
    for (const char* c : {"c32", "c127"}) {
        const std::string k = c;
        const std::string label = k == "c32" ? "C = 32" : "C = 127";
        for (const auto* ref : {&m, &b, &q}) {
            const auto& mine = ref == &m ? p3 : ref == &b ? p : p2;
            const std::string reference = ref == &m   ? "minimal reference"
                                          : ref == &b ? "bare loop"
                                                      : "paced bare loop";
            Figure(("side by side, frame rate, program, " + label + rounds).c_str(),
                   Median(ColumnOf(mine, k + ".fps")), "fps",
                   Against(mine, *ref, k + ".fps", reference, "%.1f fps") +
                       (ref == &m ? ", target median >= 0.97" : ""));
            Figure(("side by side, main thread CPU per frame, program, " + label).c_str(),
                   Median(ColumnOf(mine, k + ".cpu")), "ms",
                   Against(mine, *ref, k + ".cpu", reference, "%.3f ms"));
        }
        Figure(("side by side, frame rate, bare loop + windows, " + label).c_str(),
               Median(ColumnOf(w, k + ".fps")), "fps",
               Against(w, b2, k + ".fps", "bare loop", "%.1f fps") + " over " +
                   std::to_string(kWindowRounds) + " rounds");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--program") == 0) return ProgramFigures();
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <dunrel> <first-swap shim> <dunrel_bare> <dunrel_minimal>\n",
                     argv[0]);
        return 2;
    }
    const std::string program = argv[1], shim = argv[2], bare = argv[3], minimal = argv[4];
    std::printf(
        "Dunrel figures on %s, screen %dx%d; references: the minimal reference %s, the bare loop %s\n",
        std::getenv("DISPLAY"), 1920, 1080, minimal.c_str(), bare.c_str());
    LoadAverage("at start");
    StartUpFigure(program, minimal, "minimal reference", shim, 21, ", target median <= 1.15");
    StartUpFigure(program, bare, "bare loop", shim, 15, "");
    MemoryFigures(program, bare, minimal);
    std::string windows = "none";
    FrameFigures(argv[0], bare, minimal, windows);
    std::printf("the program's windows over the picture: %s\n", windows.c_str());
    // The second server comes from the caller, as the first one does.
    const char* display2 = std::getenv("DUNREL_BENCH_DISPLAY2");
    const char* auth2 = std::getenv("DUNREL_BENCH_XAUTHORITY2");
    if (display2 && auth2)
        SideBySideFigures(argv[0], bare, minimal, windows,
                          {std::string("DISPLAY=") + display2, std::string("XAUTHORITY=") + auth2});
    else
        std::printf(
            "side by side: skipped, no second server (DUNREL_BENCH_DISPLAY2, DUNREL_BENCH_XAUTHORITY2)\n");
    LoadAverage("at end");
    return 0;
}
