// SPDX-License-Identifier: MIT
// Loading and releasing the OpenGL and GLU libraries and filling the table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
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
    EXPECT_EQ(os::GetLastError(), os::ERROR_LIBRARY_NOT_LOADED);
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

TEST_F(Loading, ALibraryWithPartOfOpenGL11LeavesTheRestNull) {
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
                ThrowsOSError(os::ERROR_LIBRARY_NOT_LOADED,
                              testing::AllOf(testing::StartsWith("System Error.  Code: 536870915.\n"),
                                             HasSubstr(loaderSays))));
    EXPECT_EQ(OpenGL::GLHandle, nullptr);
    EXPECT_EQ(OpenGL::GLUHandle, nullptr);
    ExpectAllNull();
}

}  // namespace
