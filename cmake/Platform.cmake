# The platform layer: the only target that sees the system's libraries.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET sdl2 cairo fontconfig pangocairo librsvg-2.0 vorbisfile libcurl)

file(GLOB_RECURSE platform_sources CONFIGURE_DEPENDS src/platform/*.cpp)
add_library(platform STATIC ${platform_sources})
target_include_directories(platform PUBLIC src)
target_link_libraries(platform PRIVATE PkgConfig::SYSTEM yaml-cpp pugixml::pugixml Threads::Threads)
