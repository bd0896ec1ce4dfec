// SPDX-License-Identifier: MIT
// dunrel.exe and its installer read back as Windows reads them: their
// versions (Explorer's Details tab), the program's icon in every size, and
// their manifests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <string>
#include <vector>

using testing::HasSubstr;

namespace {

// The file's path; a Unix path names the same file on Wine's drive for /.
std::string FilePath() { return testing::internal::GetArgvs().at(1); }

class PeFile : public testing::Test {
protected:
    void SetUp() override {
        module_ = LoadLibraryExA(FilePath().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << FilePath() << ": error " << GetLastError();
        DWORD ignored = 0;
        version_.resize(GetFileVersionInfoSizeA(FilePath().c_str(), &ignored));
        if (!version_.empty() &&
            !GetFileVersionInfoA(FilePath().c_str(), 0, static_cast<DWORD>(version_.size()), version_.data()))
            version_.clear();
    }
    void TearDown() override { FreeLibrary(module_); }

    // A text of the version's US English block; empty where there is none.
    std::string VersionText(const std::string& name) {
        char* value = nullptr;
        UINT length = 0;
        const std::string key = "\\StringFileInfo\\040904b0\\" + name;
        if (version_.empty() ||
            !VerQueryValueA(version_.data(), key.c_str(), reinterpret_cast<void**>(&value), &length))
            return {};
        return std::string(value);
    }

    const VS_FIXEDFILEINFO* FixedVersion() {
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        if (version_.empty() ||
            !VerQueryValueA(version_.data(), "\\", reinterpret_cast<void**>(&fixed), &length))
            return nullptr;
        return fixed;
    }

    void ExpectTheProductsVersion() {
        ASSERT_FALSE(version_.empty()) << "no version resource";
        EXPECT_EQ(VersionText("ProductName"), "Dunrel");
        EXPECT_EQ(VersionText("ProductVersion"), DUNREL_VERSION);
        EXPECT_EQ(VersionText("FileVersion"), DUNREL_VERSION);
        EXPECT_EQ(VersionText("CompanyName"), "The Dunrel developers");
        EXPECT_EQ(VersionText("LegalCopyright"), DUNREL_COPYRIGHT ". MIT licence.");
        const VS_FIXEDFILEINFO* fixed = FixedVersion();
        ASSERT_NE(fixed, nullptr);
        EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
        EXPECT_EQ(fixed->dwFileVersionMS, (DWORD{DUNREL_VERSION_MAJOR} << 16) | DUNREL_VERSION_MINOR);
        EXPECT_EQ(fixed->dwFileVersionLS, DWORD{DUNREL_VERSION_PATCH} << 16);
        EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
        EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    }

    std::string Resource(LPCSTR type, int id) const {
        HRSRC found = FindResourceA(module_, MAKEINTRESOURCEA(id), type);
        if (found == nullptr) return {};
        const char* bytes = static_cast<const char*>(LockResource(LoadResource(module_, found)));
        return std::string(bytes, SizeofResource(module_, found));
    }

    std::vector<char> version_;
    HMODULE module_ = nullptr;
};

class ProgramFile : public PeFile {};
class InstallerFile : public PeFile {};

TEST_F(ProgramFile, VersionNamesTheProductItsVersionAndLicence) {
    ExpectTheProductsVersion();
    EXPECT_EQ(VersionText("FileDescription"), "See how OpenGL's light parameters act");
    EXPECT_EQ(VersionText("OriginalFilename"), "dunrel.exe");
    ASSERT_NE(FixedVersion(), nullptr);
    EXPECT_EQ(FixedVersion()->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_F(InstallerFile, VersionNamesTheProductItsVersionAndLicence) {
    ExpectTheProductsVersion();
    EXPECT_EQ(VersionText("FileDescription"), "Dunrel installer");
    EXPECT_EQ(VersionText("OriginalFilename"), "dunrel-" DUNREL_VERSION "-win64.exe");
}

// NSIS's pages scale with the system's density, not each monitor's.
TEST_F(InstallerFile, ManifestSaysDpiAware) {
    EXPECT_THAT(Resource(RT_MANIFEST, 1), HasSubstr(">true</dpiAware>"));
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
    EXPECT_EQ(ExtractIconExA(FilePath().c_str(), -1, nullptr, nullptr, 0), 1u);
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
