#pragma once

#include <gmock/gmock.h>

#include "platform/web/WebView.h"
#include "services/Services.h"
#include "support/Game.h"

namespace support {

inline const platform::DeviceFacts kIphone{
    .manufacturer = "iOS",
    .os = "iPhone OS 16",
    .runtimeVersion = "IOS 33,1,1,0",
    .appDescriptor = R"(<application xmlns="http://ns.example/application/33.1">
        <![CDATA[ <!-- <string>production</string> --> <string>development</string> ]]></application>)",
    .screenWidth = 750,
    .screenHeight = 1334,
};
inline const platform::DeviceFacts kAndroid{.manufacturer = "Android Linux",
                                            .runtimeVersion = "AND 33,1,1,0",
                                            .screenWidth = 1080,
                                            .screenHeight = 1920};

// A page that is one link all over.
inline std::string adPage(const std::string& link = "http://shop.example/", const std::string& title = "ad") {
    return "<title>" + title + "</title><body style='margin:0'><a href='" + link +
           "' style='display:block;height:1100px;background:#00f'></a>";
}

// The game as the services' tests see it: by its requests, and by the pages that lie over it.
class Phone : public Game {
public:
    using Game::Game;

    services::Services& services() { return *main().services; }
    platform::ScriptedHttpClient& http() { return host().http; }
    platform::ScriptedExtensions& extensions() { return host().extensions; }
    const std::vector<std::string>& browsed() { return host().browser.opened(); }
    int kept(const char* key) { return main().so_eizoku.data.get(key).toInt(); }

    int timesAsked(std::string_view fragment) {
        return static_cast<int>(std::ranges::count_if(
            http().requested(), [&](const std::string& url) { return url.find(fragment) != url.npos; }));
    }
    // Lets timers and requests run, without the cost of frames.
    void wait(double seconds) {
        for (int tenth = 0; tenth < seconds * 10; ++tenth) {
            host().clock.advance(100);
            host().platform.poll();
        }
    }
    // Long enough for a page to be fetched and painted.
    void letLoad() { wait(0.5); }

    // Where web views are on the screen.
    std::vector<platform::Rect> pagesShown() {
        std::vector<platform::Rect> shown;
        for (const platform::Node* view : host().platform.stage.floating()) {
            if (!view->bounds().intersected(platform::kBleedRect).empty()) shown.push_back(view->bounds());
        }
        return shown;
    }
    platform::Clip* overlay(const std::string& symbol) {
        for (platform::Node* child : main().children()) {
            auto* clip = dynamic_cast<platform::Clip*>(child);
            if (clip && clip->symbol() == "services/" + symbol && clip->shown()) return clip;
        }
        return nullptr;
    }
};

} // namespace support
