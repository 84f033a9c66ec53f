# The platform layer: the only target that sees the system's libraries.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET sdl2 alsa cairo fontconfig pangocairo librsvg-2.0 vorbisfile libcurl)

file(GLOB_RECURSE platform_sources CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER platform_sources EXCLUDE REGEX "/src/platform/web/painter/")
add_library(platform STATIC ${platform_sources})
target_include_directories(platform PUBLIC src)
target_link_libraries(platform PRIVATE PkgConfig::SYSTEM yaml-cpp pugixml::pugixml Threads::Threads)

# The program that lays out and paints web pages for the web view.
pkg_check_modules(PAINTER REQUIRED IMPORTED_TARGET pangocairo gdk-pixbuf-2.0)
find_library(LITEHTML litehtml REQUIRED)
file(GLOB painter_sources CONFIGURE_DEPENDS src/platform/web/painter/*.cpp)
add_executable(page_painter ${painter_sources}
  src/platform/Strings.cpp src/platform/net/Url.cpp src/platform/render/Image.cpp src/platform/web/Page.cpp)
target_include_directories(page_painter PRIVATE src)
target_link_libraries(page_painter PRIVATE PkgConfig::PAINTER ${LITEHTML})
set_target_properties(page_painter PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/helpers)
add_dependencies(platform page_painter)
