// Linked into sanitized programs only: the options every sanitized run starts with, whoever starts it (ctest, a test
// that runs the app, a person at a shell). ASAN_OPTIONS and LSAN_OPTIONS given at run time still override them.
//
// The leak check's own tracking of dynamic thread-local storage misreads the blocks that software GL's libraries get
// from the loader on this toolchain: it takes a range such as 0x2017-0x1800003119 for a block and crashes while
// scanning it, so a run fails by chance, depending on the window's size and the renderer's allocations. Without that
// tracking the check still scans each thread's static storage and finds the dynamic blocks through the pointers that
// lead to them, like any other heap memory, so a leak of our own is reported as before.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
