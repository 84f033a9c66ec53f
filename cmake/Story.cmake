# The story: the scripts under story/, compiled to constant data (docs/scripts.md).
find_package(nlohmann_json REQUIRED)

file(GLOB script_sources CONFIGURE_DEPENDS tools/story_compiler/script/*.cpp)
add_library(script STATIC ${script_sources} src/engine/Page.cpp src/platform/Strings.cpp)
target_include_directories(script PUBLIC src tools/story_compiler)
target_link_libraries(script PRIVATE yaml-cpp)

add_tool(story_compiler script)

file(GLOB_RECURSE story_files CONFIGURE_DEPENDS story/*.story story/*.yaml)
file(GLOB story_chapters RELATIVE ${CMAKE_SOURCE_DIR}/story story/chapter*)
set(story_code catalogue ${story_chapters})
list(TRANSFORM story_code REPLACE ".+" "${CMAKE_BINARY_DIR}/story/\\0.cpp")
add_custom_command(
  OUTPUT ${story_code}
  COMMAND story_compiler ${CMAKE_SOURCE_DIR}/story ${CMAKE_BINARY_DIR}/story
  DEPENDS story_compiler ${story_files}
  COMMENT "Compiling the story")
add_library(story STATIC ${story_code})
target_include_directories(story PUBLIC src)
target_link_libraries(game PUBLIC story)

add_tool(story_dump story script platform nlohmann_json::nlohmann_json)
add_tool(contact_sheet script game)

# A picture that cannot be drawn fails the build, but no program waits for the check.
add_tool(story_lint script platform)
target_sources(story_lint PRIVATE src/sound/Catalogue.cpp)
file(GLOB_RECURSE picture_drawings CONFIGURE_DEPENDS
  assets/places/*.svg assets/cast/*.svg assets/props/*.svg assets/stills/*.svg assets/filters/*.svg)
add_custom_command(
  OUTPUT story/checked
  COMMAND story_lint ${CMAKE_SOURCE_DIR}/story ${CMAKE_SOURCE_DIR}/assets
  COMMAND ${CMAKE_COMMAND} -E touch story/checked
  DEPENDS story_lint ${story_files} ${picture_drawings}
  COMMENT "Checking the story's pictures and sounds")
add_custom_target(story_checked ALL DEPENDS story/checked)

# The player that autoplay, the tests and the benchmark share.
file(GLOB player_sources CONFIGURE_DEPENDS tools/autoplay/player/*.cpp)
add_library(player STATIC ${player_sources})
target_include_directories(player PUBLIC tools/autoplay)
target_link_libraries(player PUBLIC game)
add_tool(autoplay player)
add_tool(bench player)
add_tool(scene_check game)

# What the code asks of the clips, looked up in every scene and dialog; no program waits for the check either.
add_custom_command(
  OUTPUT scenes_checked.stamp
  COMMAND scene_check
  COMMAND ${CMAKE_COMMAND} -E touch scenes_checked.stamp
  DEPENDS scene_check ${clip_sources}
  COMMENT "Checking what the scenes ask of the clips")
add_custom_target(scenes_checked ALL DEPENDS scenes_checked.stamp)
