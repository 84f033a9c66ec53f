#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>

namespace autoplay {

// Which branch to take at each choice. The branches given for a section are used in turn, and the last one
// stays; any other choice is drawn from the seed.
class Plan {
public:
    explicit Plan(std::uint32_t seed = 1) : random_(seed) {}

    void add(int sectionNo, int branch) { given_[sectionNo].push_back(branch); }

    int choose(int sectionNo, int optionCount) {
        std::deque<int>& branches = given_[sectionNo];
        if (branches.empty()) return static_cast<int>(random_() % optionCount);
        const int branch = branches.front();
        if (branches.size() > 1) branches.pop_front();
        return branch;
    }

private:
    std::map<int, std::deque<int>> given_;
    std::mt19937 random_;
};

} // namespace autoplay
