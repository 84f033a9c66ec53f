#pragma once

#include <string>

namespace platform {

// What the device says of itself and of the app. The defaults describe a Linux desktop.
struct DeviceFacts {
    std::string manufacturer = "Linux";
    std::string os = "Linux";
    std::string language = "ja";
    std::string runtimeVersion = "LNX 1,0,0,0"; // Begins with "AND" on Android.
    std::string appDescriptor;                  // XML; only phones have one.
    int screenWidth = 640;                      // In pixels.
    int screenHeight = 960;

    // The version of the runtime that the app was built for, which ends the descriptor's namespace; else 0.
    int descriptorVersion() const;
    bool isIos() const { return manufacturer.find("iOS") != std::string::npos; }
    bool isWindows() const { return os.find("Windows") != std::string::npos; }
};

// The device that the game runs on: its facts, and the two switches that a phone's host obeys.
struct Device {
    DeviceFacts facts;
    bool keepAwake = false;
    bool ambientAudio = false; // Sound mixes with other apps' and heeds the mute switch.
};

// The language of the user's locale, such as "ja".
std::string systemLanguage();

} // namespace platform
