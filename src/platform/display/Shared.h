#pragma once

#include <memory>

namespace platform {

// An immutable value that display lists share with the node that made it, for they are made anew at every
// frame.
template <typename T>
class Shared {
public:
    Shared(T value) : value_(std::make_shared<const T>(std::move(value))) {}
    const T& operator*() const { return *value_; }
    const T* operator->() const { return value_.get(); }

private:
    std::shared_ptr<const T> value_;
};

} // namespace platform
