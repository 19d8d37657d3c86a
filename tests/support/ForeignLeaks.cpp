// The leaks of other people's libraries that LeakSanitizer passes over in the tests and the gallery, so that their exit
// status speaks of our own code alone. Each line names one library, in LeakSanitizer's own form.

extern "C" const char* __lsan_default_suppressions() {
    // Under X, SDL asks the session bus about the screen saver and the input methods, and libdbus keeps a buffer of
    // 1,032 bytes from then until the process ends: SDL leaves the bus open, since other libraries may share it.
    return "leak:libdbus-1.so\n";
}

// A leak passed over is no news: the report names only what is left.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
