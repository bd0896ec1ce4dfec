// SPDX-License-Identifier: MIT
// The program's texts in the language of the locale's messages, as gettext
// chooses it (LANGUAGE, then the locale), from the catalogs installed with
// the program. The catalog is read by the layer's own checked reader, and
// only names that cannot leave the catalogs' folder are looked up.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "MessageCatalog.h"
#include "OsServices.h"

namespace os {

namespace {

// Far more than the program's texts in any language.
constexpr std::streamoff kLargestCatalog = 4 << 20;

std::vector<unsigned char> catalogBytes;
std::unique_ptr<MessageCatalog> chosen;  // null: the texts as written

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Found from the binary, so that an install under any prefix finds its own
// catalogs: there they lie in DUNREL_CATALOGS_FROM_BINARY; a binary run from
// its build folder has them in locale/ beside it.
std::string CatalogFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    std::string folder(path, static_cast<std::size_t>(length));
    folder.erase(folder.rfind('/') + 1);
    const std::string installed = folder + DUNREL_CATALOGS_FROM_BINARY;
    return IsFolder(installed) ? installed : folder + "locale";
}

// A locale name as gettext takes it apart: language, _territory, .codeset,
// @modifier. A name with a slash, or one that starts with a dot, is a path
// and names no language.
bool NamesALanguage(const std::string& name) {
    return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos;
}

// The names to look for, most specific first, as gettext tries them.
std::vector<std::string> Variants(const std::string& name) {
    const std::size_t at = name.find('@');
    const std::string modifier = at == std::string::npos ? "" : name.substr(at);
    const std::string rest = name.substr(0, at);
    const std::size_t dot = rest.find('.');
    const std::string codeset = dot == std::string::npos ? "" : rest.substr(dot);
    const std::string place = rest.substr(0, dot);
    const std::string language = place.substr(0, place.find('_'));
    std::vector<std::string> variants;
    for (const std::string& base : {place + codeset, place, language})
        for (const std::string& end : {modifier, std::string()}) {
            const std::string variant = base + end;
            if (!variant.empty() && (variants.empty() || variants.back() != variant))
                variants.push_back(variant);
        }
    return variants;
}

// The bytes of the file, empty when it cannot be read or is far too large.
std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return {};
    const std::streamoff size = file.tellg();
    if (size <= 0 || size > kLargestCatalog) return {};
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
    return bytes;
}

// The languages asked for, in order: LANGUAGE's list, which gettext reads
// only outside the C locale, then the locale's own name.
std::vector<std::string> WantedLanguages(const std::string& locale) {
    std::vector<std::string> wanted;
    const char* list = std::getenv("LANGUAGE");
    std::string entries = list ? list : "";
    std::size_t from = 0;
    while (from <= entries.size() && !entries.empty()) {
        const std::size_t to = std::min(entries.find(':', from), entries.size());
        wanted.push_back(entries.substr(from, to - from));
        from = to + 1;
    }
    wanted.push_back(locale);
    return wanted;
}

}  // namespace

void SelectUserLanguage() {
    const char* set = std::setlocale(LC_MESSAGES, "");
    const std::string locale = set ? set : "C";
    // In the C locale gettext translates nothing, whatever LANGUAGE says.
    if (locale == "C" || locale == "POSIX") return;
    const std::string folder = CatalogFolder();
    if (folder.empty()) return;
    for (const std::string& name : WantedLanguages(locale)) {
        if (!NamesALanguage(name)) continue;
        // The texts are written in Czech.
        if (name.compare(0, 2, "cs") == 0 &&
            (name.size() == 2 || !std::isalpha(static_cast<unsigned char>(name[2]))))
            return;
        for (const std::string& variant : Variants(name)) {
            const std::string path = folder + "/" + variant + "/LC_MESSAGES/dunrel.mo";
            if (access(path.c_str(), F_OK) != 0) continue;
            catalogBytes = ReadFile(path);
            chosen = std::make_unique<MessageCatalog>(catalogBytes.data(), catalogBytes.size());
            if (chosen->Valid()) {
                UseCatalog(chosen.get());
                return;
            }
            chosen.reset();
            catalogBytes.clear();
            std::fprintf(stderr, "dunrel: the catalog %s is damaged; the texts stay as written.\n",
                         path.c_str());
            return;
        }
    }
}

}  // namespace os
