# The music and the effects: scores and recipes, rendered to build/assets/sound/ (docs/sound.md).
find_file(SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

add_tool(sound)
target_sources(sound PRIVATE src/sound/Catalogue.cpp)
target_include_directories(sound PRIVATE src)
target_compile_definitions(sound PRIVATE SOUND_FONT="${SOUND_FONT}")
# Half an hour of music passes through this tool, so it is optimised in every kind of build.
target_compile_options(sound PRIVATE -O3)

# Without these, a quarter of the time goes on page faults in the long buffers.
set(huge_pages GLIBC_TUNABLES=glibc.malloc.hugetlb=1)

file(GLOB sound_sources CONFIGURE_DEPENDS assets/music/*.abc assets/effects/*.recipe)
foreach(source IN LISTS sound_sources)
  cmake_path(GET source STEM name)
  string(REGEX REPLACE "^0?([0-9]+)-.*" "Main\\1Sound" name ${name})
  set(output ${CMAKE_BINARY_DIR}/assets/sound/${name}.ogg)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E env ${huge_pages} $<TARGET_FILE:sound> ${source} ${output}
    DEPENDS sound ${source}
    COMMENT "Rendering ${name}"
    VERBATIM)
  list(APPEND sound_files ${output})
endforeach()
add_custom_target(sounds ALL DEPENDS ${sound_files})
