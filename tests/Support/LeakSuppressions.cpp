// Fontconfig keeps its configuration and pattern caches for the life of the program, so the leak
// checker of sanitizer builds would report them after every test that lays out text.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
