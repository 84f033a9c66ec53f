# The game: everything under src/ that is not the platform.
file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS src/*.cpp)
list(FILTER game_sources EXCLUDE REGEX "/src/(platform/|main\\.cpp)")
add_library(game STATIC ${game_sources})
target_link_libraries(game PUBLIC platform)

# The maker's servers (docs/portal.md). No name under .invalid ever resolves.
set(KAVRO_PORTAL_HOST portal.kavro.invalid CACHE STRING "The host of the ads and the sharing pages")
set(KAVRO_PUSH_HOST push.kavro.invalid CACHE STRING "The host that takes push registrations")
set(KAVRO_WEB_HOST www.kavro.invalid CACHE STRING "The maker's web site, with the privacy page")
configure_file(src/app/Hosts.h.in settings/app/Hosts.h @ONLY)
target_include_directories(game PUBLIC ${CMAKE_BINARY_DIR}/settings)

add_executable(kavro src/main.cpp)
target_link_libraries(kavro PRIVATE game)
