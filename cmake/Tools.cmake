# Builds the sources in tools/<name>/ into build/tools/<name>.
function(add_tool name)
  file(GLOB sources CONFIGURE_DEPENDS tools/${name}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
endfunction()

add_tool(draw platform pugixml::pugixml)
add_tool(clip_sheet platform)

# A clip that cannot be loaded fails the build, but no program waits for the check.
file(GLOB_RECURSE clip_sources CONFIGURE_DEPENDS assets/*.yaml assets/*.svg)
add_custom_command(
  OUTPUT clips_checked.stamp
  COMMAND clip_sheet --check
  COMMAND ${CMAKE_COMMAND} -E touch clips_checked.stamp
  DEPENDS clip_sheet ${clip_sources}
  COMMENT "Checking the clips")
add_custom_target(clips_checked ALL DEPENDS clips_checked.stamp)
