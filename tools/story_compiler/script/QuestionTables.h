#pragma once

#include <map>
#include <string>

#include "script/Story.h"

namespace script {

// Gathers the answers that stand in the scripts into the five tables of each chapter, by name.
std::map<std::string, std::string> makeQuestionTables(const std::map<int, Script>& scripts);

} // namespace script
