/*
 * Creates the desktop host, puts the game on its stage and only then runs it; a standard exception
 * from any of these steps becomes a message on the error stream and a failing exit code.
 */
#include "app/Main.h"

#include <cstdlib>
#include <iostream>

#include "platform/host/DesktopHost.h"

int main() {
    using platform::DesktopHost;
    try {
        DesktopHost host({.title = app::Main::GAME_TITLE,
                          .icon = "clips/app/icon",
                          .saveFolder = DesktopHost::userFolder(app::Portal().appName),
                          .firstClips = app::Main::FIRST_CLIPS});
        host.platform().stage.root().add<app::Main>(host.platform());
        host.run();
    } catch (const std::exception& error) {
        std::cerr << "kavro: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
