/*
 * Reads the runtime version from the descriptor's XML and the language from SDL's list of
 * preferred locales.
 */
#include "platform/device/Device.h"

#include <SDL.h>

#include <charconv>
#include <pugixml.hpp>

namespace platform {

int DeviceFacts::descriptorVersion() const {
    pugi::xml_document descriptor;
    descriptor.load_string(appDescriptor.c_str());
    const std::string_view space = descriptor.document_element().attribute("xmlns").value();
    int version = 0;
    // Parsing stops at the first non-digit, so "33.1" after the last slash gives 33. Without a
    // slash, rfind's npos plus 1 wraps to 0 and the whole text is tried.
    std::from_chars(space.data() + (space.rfind('/') + 1), space.data() + space.size(), version);
    return version;
}

std::string systemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language = locales && locales->language ? locales->language : "en";
    SDL_free(locales);
    return language;
}

}  // namespace platform
