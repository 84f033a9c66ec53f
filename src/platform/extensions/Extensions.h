#pragma once

namespace platform {

class AdNetworks;
class NativeExtensions;
class RemoteNotifications;

// What only phones have. Each is null where it is unavailable, as all are on the desktop. Whatever they
// report comes between frames, never from inside a call to them.
struct Extensions {
    AdNetworks* adNetworks = nullptr;
    NativeExtensions* native = nullptr;
    RemoteNotifications* notifications = nullptr;
};

} // namespace platform
