// The options of the sanitizers, built into every program of the sanitizer
// build (see sanitize.cmake). ASAN_OPTIONS and UBSAN_OPTIONS in the
// environment still add to them or override them for a single run.
//
// - Any report ends the program with a non-zero status, so the test that
//   caused it fails: a memory error, a leak at exit, undefined behaviour.
// - intercept_tls_get_addr=0: the runtime of GCC 12 misreads the thread-local
//   blocks of libraries loaded at run time on this glibc and crashes in its
//   own leak check ("Tracer caught signal 11"); without the interception it
//   still scans every thread's stack and static thread-local storage.
// - Initialisation order, use of a stack frame after its return and the
//   strict checks of the C string functions are on as well.

extern "C" {

const char* __asan_default_options() {
    return "detect_leaks=1:intercept_tls_get_addr=0:check_initialization_order=1:strict_init_order=1:"
           "detect_stack_use_after_return=1:strict_string_checks=1";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

}
