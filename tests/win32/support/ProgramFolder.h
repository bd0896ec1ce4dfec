// SPDX-License-Identifier: MIT
// Files beside the test program, by full path: a bare name is looked up
// among the system's libraries only.
#pragma once

#include <windows.h>

#include <string>

inline std::string BesideTheProgram(const std::string& name) {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of('\\') + 1) + name;
}
