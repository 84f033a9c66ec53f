#include "platform/device/Device.h"

#include <SDL.h>

namespace platform {

std::string systemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language = locales && locales->language ? locales->language : "en";
    SDL_free(locales);
    return language;
}

}  // namespace platform
