#pragma once

#include <memory>

namespace desktop {

template <auto release>
struct Release {
    template <class T>
    void operator()(T* handle) const {
        release(handle);
    }
};

/// A handle of a C library, given back through that library's `release` function.
template <class T, auto release>
using Owned = std::unique_ptr<T, Release<release>>;

} // namespace desktop
