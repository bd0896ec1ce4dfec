// SPDX-License-Identifier: MIT
// The program's texts through glibc's gettext, in the locale's language.
#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <clocale>
#include <string>

#include "OsServices.h"

namespace os {

namespace {

constexpr const char* kDomain = "dunrel";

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

}  // namespace

void SelectUserLanguage() {
    std::setlocale(LC_MESSAGES, "");
    const std::string folder = CatalogFolder();
    if (!folder.empty()) bindtextdomain(kDomain, folder.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    textdomain(kDomain);
}

const char* Translate(const char* text) {
    // gettext gives the catalog's header for the empty text.
    return *text ? dgettext(kDomain, text) : text;
}

}  // namespace os
