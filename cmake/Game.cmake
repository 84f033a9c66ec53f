# The game: everything under src/ that is not the platform.
file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS src/*.cpp)
list(FILTER game_sources EXCLUDE REGEX "/src/(platform/|main\\.cpp)")
add_library(game STATIC ${game_sources})
target_link_libraries(game PUBLIC platform)

add_executable(kavro src/main.cpp)
target_link_libraries(kavro PRIVATE game)
