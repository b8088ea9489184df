// Leaks inside third-party libraries that the leak checker of sanitizer builds would otherwise
// report at the end of every program that uses them:
// - fontconfig keeps its configuration and pattern caches for the life of the program, after
//   every test that lays out text;
// - libdbus, which SDL's video subsystem opens on X: SDL leaves its shared connection and message
//   buffers to the end of the program (it does not shut libdbus down when it quits).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
