// Linked into every executable of the sanitized build, so that the sanitizers get along with the system libraries.

extern "C" {

/// Drivers stay loaded, or what they still hold at exit would be reported as leaks without a name.
int dlclose(void*) {
    return 0;
}

const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libfontconfig.so";
}
}
