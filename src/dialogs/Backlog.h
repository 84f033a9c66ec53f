#pragma once

#include <string>

namespace app {
class Main;
}
namespace engine {
class Section;
}

namespace dialogs {

// The text of the backlog, as markup: every section of the history before the present step in full, then the
// running one, if any, up to the page on show.
std::string backlogHtml(app::Main& main, const engine::Section* running);

} // namespace dialogs
