// SPDX-License-Identifier: MIT
// Loading and releasing the OpenGL and GLU libraries and filling the table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "OpenGL.h"
#include "OsErrorMatchers.h"
#include "TestWindow.h"

using testing::HasSubstr;

namespace {

// Every entry of the table, by name, in table order.
std::vector<std::pair<const char*, void*>> Table() {
    std::vector<std::pair<const char*, void*>> table;
#define DUNREL_GL_ENTRY(ret, name, params, args) table.emplace_back(#name, reinterpret_cast<void*>(gl::name));
#include "GL11EntryPoints.inc"
    table.emplace_back("glXGetProcAddress", reinterpret_cast<void*>(gl::glXGetProcAddress));
#include "GL12EntryPoints.inc"
#include "GLUEntryPoints.inc"
#undef DUNREL_GL_ENTRY
    return table;
}

void ExpectAllNull() {
    for (auto& [name, entry] : Table()) EXPECT_EQ(entry, nullptr) << name;
}

class Loading : public testing::Test {
protected:
    void TearDown() override { OpenGL::UnloadGL(); }
};

TEST_F(Loading, TheTableHasTheFourGroupsInOrder) {
    auto table = Table();
    ASSERT_EQ(table.size(), 336u + 1 + 35 + 51);
    EXPECT_STREQ(table.front().first, "glAccum");
    EXPECT_STREQ(table[335].first, "glViewport");
    EXPECT_STREQ(table[336].first, "glXGetProcAddress");
    EXPECT_STREQ(table[337].first, "glDrawRangeElements");
    EXPECT_STREQ(table[371].first, "glGetMinmaxParameterfv");
    EXPECT_STREQ(table[372].first, "gluBeginCurve");
    EXPECT_STREQ(table.back().first, "gluUnProject");
}

TEST_F(Loading, TheSystemLibrariesResolveEveryEntry) {
    ASSERT_TRUE(OpenGL::EnsureGLLoaded());
    // Mesa exports all of OpenGL 1.1 and 1.2, and GLU all of its names.
    for (auto& [name, entry] : Table()) EXPECT_NE(entry, nullptr) << name;
}

TEST_F(Loading, GLUMissingReleasesBothAndLeavesTheTableEmpty) {
    EXPECT_FALSE(OpenGL::LoadGLLibraries("libGL.so.1", "libdunrel-no-such-glu.so.1"));
    EXPECT_EQ(OpenGL::GLHandle, nullptr);
    EXPECT_EQ(OpenGL::GLUHandle, nullptr);
    ExpectAllNull();
    EXPECT_EQ(os::GetLastError(), os::ErrorLibraryNotLoaded);
    EXPECT_THAT(os::EOSError(os::GetLastError()).what(),
                HasSubstr("libdunrel-no-such-glu.so.1: cannot open shared object file"));
}

TEST_F(Loading, EnsureGLLoadedTwiceLoadsOnce) {
    ASSERT_TRUE(OpenGL::EnsureGLLoaded());
    os::HMODULE gl = OpenGL::GLHandle;
    gl::glAccum = nullptr;  // a reload would look it up again
    EXPECT_TRUE(OpenGL::EnsureGLLoaded());
    EXPECT_EQ(OpenGL::GLHandle, gl);
    EXPECT_EQ(gl::glAccum, nullptr);
}

TEST_F(Loading, LoadWhileLoadedReloadsAndResolvesAgain) {
    ASSERT_TRUE(OpenGL::EnsureGLLoaded());
    gl::glAccum = nullptr;
    gl::gluSphere = nullptr;
    EXPECT_TRUE(OpenGL::LoadGLLibraries(OpenGL::DefaultGLName, OpenGL::DefaultGLUName));
    EXPECT_NE(OpenGL::GLHandle, nullptr);
    EXPECT_NE(gl::glAccum, nullptr);
    EXPECT_NE(gl::gluSphere, nullptr);
}

TEST_F(Loading, ALibraryWithOnlyTheCalledEntriesLoadsAndLeavesTheRestNull) {
    ASSERT_TRUE(OpenGL::LoadGLLibraries(DUNREL_FAKE_GL, OpenGL::DefaultGLUName));
    EXPECT_NE(gl::glClear, nullptr);
    EXPECT_NE(gl::glBegin, nullptr);
    EXPECT_EQ(gl::glAccum, nullptr);
    EXPECT_EQ(gl::glXGetProcAddress, nullptr);
#define DUNREL_GL_ENTRY(ret, name, params, args) \
    EXPECT_EQ(reinterpret_cast<void*>(gl::name), nullptr) << #name;
#include "GL12EntryPoints.inc"
#undef DUNREL_GL_ENTRY
    EXPECT_NE(gl::gluSphere, nullptr);
}

// The program would call the null entry: the load fails as for a missing
// library, and the error names the library and the entry.
TEST_F(Loading, ALibraryLackingACalledEntryIsRefused) {
    const struct {
        const char* gl;
        const char* glu;
        std::string message;
    } cases[] = {
        {OpenGL::DefaultGLName, DUNREL_GLU_WITHOUT_SPHERE,
         std::string("The library ") + DUNREL_GLU_WITHOUT_SPHERE + " has no entry point gluSphere."},
        {"libm.so.6", OpenGL::DefaultGLUName, "The library libm.so.6 has no entry point glBegin."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_FALSE(OpenGL::LoadGLLibraries(c.gl, c.glu));
        EXPECT_EQ(OpenGL::GLHandle, nullptr);
        EXPECT_EQ(OpenGL::GLUHandle, nullptr);
        ExpectAllNull();
        EXPECT_EQ(os::GetLastError(), os::ErrorNoEntryPoint);
        EXPECT_THAT(os::EOSError(os::GetLastError()).what(), testing::EndsWith("\n" + c.message));
    }
}

// Loading refuses a library without one of the listed entries, so no null
// entry is called only while the list names every entry the program calls.
TEST(CalledEntryPoints, NameEveryEntryTheProgramCalls) {
    const std::set<std::string> listed = {
#define DUNREL_CALLED(name) #name,
#include "CalledEntryPoints.inc"
#undef DUNREL_CALLED
    };
    const std::regex call(R"(gl::(gl(?!X[A-Z])u?[A-Z][A-Za-z0-9]*))");
    std::set<std::string> called;
    for (const auto& file : std::filesystem::recursive_directory_iterator(DUNREL_SOURCE_DIR)) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m)
            called.insert((*m)[1].str());
    }
    ASSERT_FALSE(called.empty());
    for (const auto& name : called) EXPECT_TRUE(listed.count(name)) << name << " is called but not listed";
    for (const auto& name : listed) EXPECT_TRUE(called.count(name)) << name << " is listed but never called";
}

TEST_F(Loading, UnloadReleasesAndClears) {
    ASSERT_TRUE(OpenGL::EnsureGLLoaded());
    OpenGL::UnloadGL();
    EXPECT_EQ(OpenGL::GLHandle, nullptr);
    EXPECT_EQ(OpenGL::GLUHandle, nullptr);
    ExpectAllNull();
}

// The default GLU name finds an unloadable file first on the search path,
// which the loader reads only when a process starts: so in a child.
TEST_F(Loading, ContextCreationRaisesTheLoadError) {
    if (!InChild()) {
        const auto dir = std::filesystem::temp_directory_path() / ("dunrel-glu-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "libGLU.so.1") << "not a library\n";
        RunsInChild("LD_LIBRARY_PATH='" + dir.string() + "'");
        std::filesystem::remove_all(dir);
        return;
    }
    // The message carries the loader's own words for the file it found.
    ASSERT_EQ(dlopen("libGLU.so.1", RTLD_NOW), nullptr);
    const std::string loaderSays = dlerror();
    ASSERT_THAT(loaderSays, HasSubstr("libGLU.so.1"));
    TestWindow window;
    os::HDC dc = os::GetDC(window.Handle());
    EXPECT_THAT([dc] { OpenGL::CreateGLContext(dc, OpenGL::DoubleBuffered, 32, 0, 0, 0, 0); },
                ThrowsOSError(os::ErrorLibraryNotLoaded,
                              testing::AllOf(testing::StartsWith("System Error.  Code: 536870915.\n"),
                                             HasSubstr(loaderSays))));
    EXPECT_EQ(OpenGL::GLHandle, nullptr);
    EXPECT_EQ(OpenGL::GLUHandle, nullptr);
    ExpectAllNull();
}

}  // namespace
