#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace support {

// An empty folder that is removed with all its contents at the end of the test.
class TempFolder {
public:
    TempFolder() : path_(std::filesystem::temp_directory_path() / "kavro-XXXXXX") {
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace support
