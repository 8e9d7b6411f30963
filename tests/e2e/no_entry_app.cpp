// A shared library that lacks the application entry point, for the host's start-up test.
extern "C" int vexlow_unrelated_symbol() {
    return 0;
}
