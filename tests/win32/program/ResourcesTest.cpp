// SPDX-License-Identifier: MIT
// dunrel.exe read back as Windows reads it: its version, its icon in every
// size, and its manifest.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <string>
#include <vector>

using testing::HasSubstr;

namespace {

// The program's path; a Unix path names the same file on Wine's drive for /.
std::string Program() { return testing::internal::GetArgvs().at(1); }

class ProgramFile : public testing::Test {
protected:
    void SetUp() override {
        module_ = LoadLibraryExA(Program().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << Program() << ": error " << GetLastError();
    }
    void TearDown() override { FreeLibrary(module_); }

    std::string Resource(LPCSTR type, int id) const {
        HRSRC found = FindResourceA(module_, MAKEINTRESOURCEA(id), type);
        if (found == nullptr) return {};
        const char* bytes = static_cast<const char*>(LockResource(LoadResource(module_, found)));
        return std::string(bytes, SizeofResource(module_, found));
    }

    HMODULE module_ = nullptr;
};

TEST_F(ProgramFile, VersionNamesTheProductItsVersionAndLicence) {
    const std::string path = Program();
    DWORD ignored = 0;
    std::vector<char> info(GetFileVersionInfoSizeA(path.c_str(), &ignored));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
    auto text = [&](const std::string& name) {
        char* value = nullptr;
        UINT length = 0;
        const std::string key = "\\StringFileInfo\\040904b0\\" + name;
        if (!VerQueryValueA(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length))
            return std::string();
        return std::string(value);
    };
    EXPECT_EQ(text("ProductName"), "Dunrel");
    EXPECT_EQ(text("ProductVersion"), DUNREL_VERSION);
    EXPECT_EQ(text("FileVersion"), DUNREL_VERSION);
    EXPECT_EQ(text("FileDescription"), "See how OpenGL's light parameters act");
    EXPECT_EQ(text("OriginalFilename"), "dunrel.exe");
    EXPECT_THAT(text("LegalCopyright"), HasSubstr("MIT"));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, (DWORD{DUNREL_VERSION_MAJOR} << 16) | DUNREL_VERSION_MINOR);
    EXPECT_EQ(fixed->dwFileVersionLS, DWORD{DUNREL_VERSION_PATCH} << 16);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

// The icon group as Windows stores it: a header of three words, then one
// 14-byte entry per image, whose first byte is the width (0 for 256).
TEST_F(ProgramFile, TheFirstIconHasEverySizeFrom16To256) {
    const std::string group = Resource(RT_GROUP_ICON, 1);
    ASSERT_GE(group.size(), 6u);
    const int count = static_cast<unsigned char>(group[4]) | static_cast<unsigned char>(group[5]) << 8;
    ASSERT_EQ(group.size(), 6u + 14u * count);
    std::vector<int> widths;
    for (int i = 0; i < count; ++i) {
        const int width = static_cast<unsigned char>(group[6 + 14 * i]);
        widths.push_back(width == 0 ? 256 : width);
    }
    EXPECT_THAT(widths, testing::ElementsAre(16, 24, 32, 48, 64, 128, 256));
    EXPECT_EQ(ExtractIconExA(Program().c_str(), -1, nullptr, nullptr, 0), 1u);
}

int Word(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// The 256-pixel image is PNG-compressed, as Windows reads it since Vista; the
// others are bitmaps. The 16-pixel one is drawn for its size: the lamp and the
// surface in their own colours, whole pixels of them, not a grey blur.
TEST_F(ProgramFile, TheIconsSmallImageShowsTheMarkAndItsLargestIsAPng) {
    const std::string group = Resource(RT_GROUP_ICON, 1);
    ASSERT_GE(group.size(), 6u);
    for (int i = 0; i < Word(group, 4); ++i) {
        const std::size_t entry = 6 + 14 * std::size_t(i);
        const int width =
            static_cast<unsigned char>(group[entry]) ? static_cast<unsigned char>(group[entry]) : 256;
        const std::string image = Resource(RT_ICON, Word(group, entry + 12));
        ASSERT_GT(image.size(), 40u) << width;
        if (width == 256) {
            EXPECT_EQ(image.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
            continue;
        }
        EXPECT_EQ(Word(image, 0), 40) << width << ": no bitmap header";
        if (width != 16) continue;
        ASSERT_EQ(Word(image, 14), 32) << "bits per pixel";
        int yellow = 0, teal = 0;
        for (std::size_t p = 40; p + 4 <= 40 + 16 * 16 * 4; p += 4) {
            const int b = static_cast<unsigned char>(image[p]), g = static_cast<unsigned char>(image[p + 1]),
                      r = static_cast<unsigned char>(image[p + 2]);
            yellow += r > 200 && g > 170 && b < 90;
            teal += r < 120 && g > 150 && b > 130;
        }
        EXPECT_GE(yellow, 9) << "the lamp";
        EXPECT_GE(teal, 10) << "the surface";
    }
}

TEST_F(ProgramFile, ManifestSaysPerMonitorAwareAsInvokerOnWindows10And11) {
    const std::string manifest = Resource(RT_MANIFEST, 1);
    EXPECT_THAT(manifest, HasSubstr(">PerMonitorV2, PerMonitor</dpiAwareness>"));
    EXPECT_THAT(manifest, HasSubstr("<requestedExecutionLevel level=\"asInvoker\""));
    EXPECT_THAT(manifest, HasSubstr("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"));
}

}  // namespace
