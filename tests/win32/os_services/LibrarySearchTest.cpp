// SPDX-License-Identifier: MIT
// A glu32.dll planted beside the program is never what it loads. Each case
// runs in a process of its own (ctest entries of their own): a loaded DLL
// stays found by its name, and the restriction holds for the whole process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "NativeWindow.h"
#include "ProgramFolder.h"

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string ModulePath(HMODULE module) {
    char path[MAX_PATH];
    return Lower(std::string(path, GetModuleFileNameA(module, path, MAX_PATH)));
}

std::string SystemGlu() {
    char folder[MAX_PATH];
    return Lower(std::string(folder, GetSystemDirectoryA(folder, MAX_PATH)) + "\\glu32.dll");
}

// The stand-in GL library of the loading tests, copied beside the program
// as glu32.dll: it exports glBegin and no GLU.
class PlantedGlu : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(GetModuleHandleA("glu32.dll"), nullptr) << "glu32.dll was loaded before the case";
        ASSERT_TRUE(CopyFileA(BesideTheProgram("dunrel-fake-gl.dll").c_str(), planted_.c_str(), false));
    }
    void TearDown() override { DeleteFileA(planted_.c_str()); }

    static void ExpectTheSystemsGlu(HMODULE module) {
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(ModulePath(module), SystemGlu());
        EXPECT_NE(GetProcAddress(module, "gluSphere"), nullptr);
        EXPECT_EQ(GetProcAddress(module, "glBegin"), nullptr);
        FreeLibrary(module);
    }

    const std::string planted_ = BesideTheProgram("glu32.dll");
};

// Shows that the planted file is one the system would take: without the
// program's precautions a load by name finds it first.
TEST_F(PlantedGlu, APlainLoadByNameTakesIt) {
    HMODULE module = LoadLibraryA("glu32.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(ModulePath(module), Lower(planted_));
    EXPECT_NE(GetProcAddress(module, "glBegin"), nullptr);
    FreeLibrary(module);
}

TEST_F(PlantedGlu, TheLayersLoadTakesTheSystems) {
    ExpectTheSystemsGlu(static_cast<HMODULE>(os::LoadLibraryA("glu32.dll")));
}

TEST_F(PlantedGlu, AfterTheRestrictionAnyLoadTakesTheSystems) {
    os::RestrictLibrarySearch();
    ExpectTheSystemsGlu(LoadLibraryA("glu32.dll"));
}

}  // namespace
