#pragma once

#include <string>

#include "platform/Signal.h"

namespace platform {

// The line to a piece of the app's own native code.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;

    // A failure goes unreported.
    virtual void call(const std::string& function, const std::string& argument) = 0;

    Signal<> status;
};

// The pieces of native code that are packaged with the app, such as those for sharing.
class NativeExtensions {
public:
    virtual ~NativeExtensions() = default;

    // Null if that extension has no native part on this system.
    virtual std::unique_ptr<ExtensionContext> open(const std::string& id) = 0;
};

} // namespace platform
