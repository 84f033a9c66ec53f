/*
 * Runs the command-line programs that turn ABC into notes, notes into sound and sound into Ogg.
 * Each operation writes its input into the scratch folder, runs its program and takes up the file
 * that comes out. The file names are fixed, so two operations must not share a scratch folder at
 * the same time. Faults of any kind come out as exceptions.
 */
#include "Programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <fstream>

namespace studio {
namespace fs = std::filesystem;
namespace {

template <typename Container>
Container readFile(const fs::path& file) {
    using Item = typename Container::value_type;
    // A missing file throws here. The bytes are read straight into the items, so their layout must
    // match that of the file.
    Container items(fs::file_size(file) / sizeof(Item), Item{});
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(items.data()), items.size() * sizeof(Item));
    return items;
}

void writeFile(const fs::path& file, const auto& items) {
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(items[0]));
    // Flushed before the test, as a failed write may otherwise show only when the stream closes,
    // unnoticed.
    if (!stream.flush()) throw std::runtime_error("cannot write " + file.string());
}

} // namespace

Programs::Programs(fs::path scratch, fs::path soundFont)
    : scratch_(std::move(scratch)), soundFont_(std::move(soundFont)) {
    fs::create_directories(scratch_);
}

Programs::~Programs() {
    // With an error code the removal does not throw, which a destructor must not do. The folder
    // goes with everything in it, so it must hold nothing else of value.
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
}

Notes Programs::readAbc(const std::string& fields, const std::string& music) const {
    const fs::path abc = scratch_ / "line.abc";
    const fs::path midi = scratch_ / "line.mid";
    // The fields must end with a line break, because the next directive is joined straight on.
    writeFile(abc,
              "X:1\n%%propagate-accidentals octave\n" + fields + "%%MIDI beat 90 85 79 2\n" + music + '\n');
    run({"abc2midi", abc, "-o", midi});
    return readMidi(readFile<std::string>(midi));
}

Audio Programs::play(const Notes& notes, const Instrument& instrument, double tempo) const {
    const fs::path midi = scratch_ / "voice.mid";
    const fs::path raw = scratch_ / "voice.raw";
    writeFile(midi, writeMidi(notes, instrument, tempo));
    // Reverb and chorus are off, so the sound comes back dry. The raw floats are read back
    // directly as frames.
    run({"fluidsynth", "-niq",
         "--reverb=0", "--chorus=0",
         "-r",         std::to_string(kRate),
         "-z",         "2048",
         "-o",         "synth.dynamic-sample-loading=1",
         "-o",         "synth.lock-memory=0",
         "-T",         "raw",
         "-O",         "float",
         "-F",         raw,
         soundFont_,   midi});
    return readFile<Audio>(raw);
}

// Samples must lie from -1 to 1, where 1 becomes 32767; anything larger does not fit 16 bits.
void Programs::encode(const Audio& audio, const fs::path& file) const {
    std::vector<std::int16_t> samples;
    samples.reserve(audio.size() * 2);
    for (const Frame& frame : audio) {
        for (const float sample : frame)
            samples.push_back(static_cast<std::int16_t>(std::lrint(sample * INT16_MAX)));
    }
    const fs::path raw = scratch_ / "mix.raw";
    const fs::path ogg = scratch_ / "mix.ogg";
    writeFile(raw, samples);
    // The fixed serial number replaces a random one, so equal audio can give an equal file.
    run({"oggenc", "--quiet", "--raw", "--raw-rate", std::to_string(kRate), "--quality", "4", "--serial", "1",
         "-o", ogg, raw});
    // Moved into place only when complete, so a failed run leaves the old file alone. Both paths
    // must be on one file system.
    fs::rename(ogg, file);
}

void Programs::run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    // These point into the strings of command, which must stay untouched until the program has
    // been started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const fs::path log = scratch_ / "log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Must follow the opening above, so that errors go to the same log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (error != 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error("cannot run " + command[0]);

    std::ifstream printed(log);
    for (std::string line; std::getline(printed, line);) {
        // Without their first letters the words match whether or not they are capitalised. The log
        // is searched before the status is tested, so that the message can quote the program's own
        // words.
        if (line.find("rror") != std::string::npos || line.find("arning") != std::string::npos) {
            throw std::runtime_error(command[0] + ": " + line);
        }
    }
    if (status != 0) throw std::runtime_error(command[0] + " failed");
}

} // namespace studio
