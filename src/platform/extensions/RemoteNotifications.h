#pragma once

#include <string>

#include "platform/Signal.h"

namespace platform {

// The system's push service.
class RemoteNotifications {
public:
    virtual ~RemoteNotifications() = default;

    // Whether the system can show a notification in any style.
    virtual bool isSupported() const = 0;
    // Asks the user. If they agree, the device's token arrives.
    virtual void subscribe() = 0;

    Signal<const std::string&> tokenReceived;
};

} // namespace platform
