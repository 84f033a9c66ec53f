/*
 * Runs the autoplay program as a separate process on a folder of saves while this process holds
 * that folder, and checks that the second copy is turned away without touching a file. A run
 * before it and one after it show that the folder works whenever it is free, and that the saved
 * ending is kept.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/files/disk/DiskFileSystem.h"
#include "support/TempFolder.h"

// Two copies of the game on one folder of saves, as a double click on a launcher starts them.
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Outcome {
    int status = -1;
    std::string said;   // On the standard output.
    std::string moaned; // On the standard error.
};

// A file that cannot be opened gives an empty string, not an error.
std::string contentsOf(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

Outcome autoplay(const support::TempFolder& scratch, const std::string& arguments) {
    // popen() hands back only the standard output, so the errors go through a file. The paths
    // stand in single quotes and must contain none themselves.
    const std::string moans = scratch.path() + "/moans";
    const std::string command = "'" AUTOPLAY "' " + arguments + " 2>'" + moans + "'";
    FILE* output = popen(command.c_str(), "r");
    Outcome run;
    for (char line[80]; std::fgets(line, sizeof line, output);) run.said += line;
    // Waits for the program to end, so the file of errors is complete when it is read. A program
    // killed by a signal counts as status -1.
    const int status = pclose(output);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.moaned = contentsOf(moans);
    return run;
}

// Every file in the folder, with its bytes and its time.
std::map<fs::path, std::pair<std::string, fs::file_time_type>> filesIn(const std::string& folder) {
    std::map<fs::path, std::pair<std::string, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path()] = {contentsOf(entry.path()), entry.last_write_time()};
    }
    return files;
}

TEST(SaveFolder, ServesOneGameAtATime) {
    const support::TempFolder scratch;
    const std::string saves = scratch.path() + "/saves";
    const Outcome first = autoplay(scratch, "'" + saves + "'");
    ASSERT_EQ(first.status, 0) << first.moaned;
    // The one character after the last "ending ", which is 7 characters long.
    const std::string ending = first.said.substr(first.said.rfind("ending ") + 7, 1);
    {
        // Plays the part of the running game. It holds the folder until the end of this block, and
        // the later run needs it released.
        const platform::DiskFileSystem running(saves);
        const auto before = filesIn(saves);
        const Outcome second = autoplay(scratch, "'" + saves + "'");
        EXPECT_EQ(second.status, 1);
        EXPECT_EQ(second.said, "");
        EXPECT_THAT(second.moaned, testing::MatchesRegex("autoplay: [^\n]*in use[^\n]*\n"));
        EXPECT_TRUE(filesIn(saves) == before) << "the second copy changed the saves";
        EXPECT_THROW(platform::DiskFileSystem{saves}, std::runtime_error) << "nor within one process";
    }
    const Outcome later = autoplay(scratch, "'" + saves + "' --replay " + ending);
    EXPECT_EQ(later.status, 0) << "the ending is still in the collection: " << later.moaned;
}

} // namespace
