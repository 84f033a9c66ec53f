// Compiles the scripts under story/ into C++ (docs/scripts.md).
#include <iostream>

#include "CodeWriter.h"
#include "script/Story.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: story_compiler STORY_DIR OUT_DIR\n";
        // Status 2 marks a wrong call, 1 a failed run.
        return 2;
    }
    try {
        // The story is read completely before writing starts, so a faulty script leaves the output
        // folder untouched.
        writeCode(script::readStory(argv[1]), argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
