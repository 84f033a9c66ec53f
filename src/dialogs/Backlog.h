#pragma once

#include <string>
#include <string_view>

namespace app {
class Main;
}
namespace engine {
class Section;
}

namespace dialogs {

// The text of the backlog, as markup: every section of the history before the present step in full, then the
// running one, if any, up to the page on show.
std::string backlogHtml(app::Main& main, const engine::Section* running, int columns);

// Breaks marked-up text into lines of at most `columns` full-width characters, keeping closing punctuation
// and small kana off the start of a line. Counting is many times faster than shaping a whole history to wrap
// it.
std::string breakLines(std::string_view html, int columns);

} // namespace dialogs
