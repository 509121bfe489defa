#ifdef __SANITIZE_ADDRESS__

/// The OpenGL driver keeps a few allocations in its static variables. Once it is unloaded the leak checker can no
/// longer see those variables, and reports the allocations; so under that checker nothing is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
