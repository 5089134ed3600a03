/*
 * Makes a uniquely named folder and removes it with its content at the end; copying is barred,
 * since both copies would delete it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

/// An empty folder that goes with the test.
struct TempFolder {
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "budge-up-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make " + pattern);
        // mkdtemp has put the real name in place of the X's by now.
        path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};
