enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*_test.cpp tests/support/*.cpp)
list(FILTER test_sources EXCLUDE REGEX "/tests/soak/")
if(test_sources)
  add_executable(unit_tests ${test_sources})
  target_include_directories(unit_tests PRIVATE tests)
  target_link_libraries(unit_tests PRIVATE game player script GTest::gmock GTest::gtest_main PkgConfig::HTTPLIB)
  # Some run the real program, as a player would start it twice.
  target_compile_definitions(unit_tests PRIVATE AUTOPLAY="$<TARGET_FILE:autoplay>")
  add_dependencies(unit_tests autoplay)
  gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST)
endif()

# These run real programs, in a real window where they need one.
add_executable(window_probe tests/window/probe.cpp)
target_link_libraries(window_probe PRIVATE platform)
set(in_window xvfb-run --auto-servernum "--server-args=-screen 0 1600x1200x24 -nolisten tcp")
add_test(NAME Window.ATapChangesAClip
  COMMAND ${in_window} ${CMAKE_SOURCE_DIR}/tests/window/window_test.sh $<TARGET_FILE:window_probe>)
add_test(NAME Window.ANewPlayerStartsQuitsAndContinues
  COMMAND ${in_window} ${CMAKE_SOURCE_DIR}/tests/window/new_player_test.sh $<TARGET_FILE:kavro> $<TARGET_FILE:autoplay>)

add_test(NAME Scores.AShortBarIsRefusedWithItsLine COMMAND sound --clashes ${CMAKE_SOURCE_DIR}/tests/sound/short_bar.abc)
set_tests_properties(Scores.AShortBarIsRefusedWithItsLine PROPERTIES PASS_REGULAR_EXPRESSION "short_bar.abc:8: .*time units")
add_test(NAME Window.RefusesClearlyWhatItCannotRunWithout
  COMMAND ${CMAKE_SOURCE_DIR}/tests/window/refusal_test.sh $<TARGET_FILE:kavro>)
