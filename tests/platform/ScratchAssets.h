/*
 * Keeps a folder of files for one test, which goes away with the object.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

// An assets folder of a test's own.
class ScratchAssets {
public:
    ~ScratchAssets() { std::filesystem::remove_all(path); }

    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name) << text;
    }

    // The process id keeps test programs that run at once apart.
    const std::filesystem::path path = testing::TempDir() + "assets-" + std::to_string(getpid());
};
