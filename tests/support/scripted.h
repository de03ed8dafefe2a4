#pragma once

#include <deque>
#include <utility>

// The next scripted answer of a fake, or `fallback` when the script has run
// out.
template <class T>
T nextScripted(std::deque<T>& script, T fallback) {
    // Into the parameter, which is always initialised: an optimised build
    // would otherwise warn about a copy it cannot see through.
    if (!script.empty()) {
        fallback = std::move(script.front());
        script.pop_front();
    }
    return fallback;
}
