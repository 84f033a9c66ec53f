// Fontconfig links what it caches by offsets in place of pointers, which LeakSanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
