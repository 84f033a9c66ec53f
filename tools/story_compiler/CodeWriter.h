#pragma once

#include <filesystem>

#include "script/Story.h"

// Writes the story as C++: chapter<N>.cpp with the pages of each chapter, and catalogue.cpp with
// what engine/StoryData.h declares. A file whose text is unchanged is left alone, so that the build
// compiles only the chapters that were edited.
void writeCode(const script::Story& story, const std::filesystem::path& folder);
