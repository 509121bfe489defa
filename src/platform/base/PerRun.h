#pragma once

/// Ends the state made by `PerRun`, newest first. The engine calls this last when it shuts down.
void EndRun();

void AtEndOfRun(void (*cleanUp)());

/// For plain static variables that each run must find as the first did. Call it once, to initialise a static `bool`.
bool AtEndOfEveryRun(void (*reset)());

/// The one `T` of this run: made on first use and destroyed with the `Engine`, after every scene object.
/// Whatever stands behind a static class lives here, so that one process can run many tests or playthroughs.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        AtEndOfRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}
