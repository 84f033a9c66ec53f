#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace studio {

std::vector<std::string> splitWords(const std::string& text);
// Blank pieces are left out.
std::vector<std::string> split(const std::string& text, char separator);
double toNumber(const std::string& text);

// One line of a score or a recipe, which knows where it stands so that a fault can be reported there.
struct Line {
    std::string place;
    std::string text;

    // Runs the action, and puts the file and line before any complaint of it.
    auto blame(auto action) const {
        try {
            return action();
        } catch (const std::exception& error) {
            throw std::runtime_error(place + ": " + error.what());
        }
    }
};

// Without blank lines and without those that open with the comment mark.
std::vector<Line> readLines(const std::filesystem::path& file, const std::string& commentMark);

// A name followed by `key=value` words. Each value is taken once, so that what is left over is a misspelling.
class Options {
public:
    explicit Options(const std::string& text);

    const std::string& name() const { return name_; }
    std::string take(const std::string& key, const std::string& fallback = "");
    double number(const std::string& key, double fallback);
    void rejectTheRest() const;

private:
    std::string name_;
    std::map<std::string, std::string> values_;
};

} // namespace studio
