# Builds the sources in tools/<name>/ into build/tools/<name>.
function(add_tool name)
  file(GLOB sources CONFIGURE_DEPENDS tools/${name}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
endfunction()

add_tool(draw platform pugixml::pugixml)
add_tool(clip_sheet platform)
