#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {
class MyFileObject;
}

namespace engine {

// The story's named flags, such as the branch that was chosen in a section. They are saved in each
// section's snapshot, and so roll back with a jump or a retry. A flag that was never set reads 0.
class FlagManager {
public:
    // The key of the flag that remembers what happened in a section.
    static std::string sectionKey(int sectionNo) { return "Section" + std::to_string(sectionNo); }

    void setObjStat(std::string_view key, int stat);
    int getObjStat(std::string_view key) const;
    void delAllObjStat();

    void saveFlag(app::MyFileObject& store) const;
    // A store that was never written takes the present flags instead.
    void loadFlag(app::MyFileObject& store);

private:
    std::vector<std::string> dicKeyArray;
    std::vector<int> dicStatArray;
};

} // namespace engine
