# Whole plays, random input and kills (docs/testing.md). They are a program of their own, so that the
# sanitized build need not compile the unit tests.
file(GLOB soak_sources CONFIGURE_DEPENDS tests/soak/*.cpp tests/support/*.cpp)
add_executable(soak_tests ${soak_sources})
target_include_directories(soak_tests PRIVATE tests)
target_link_libraries(soak_tests PRIVATE game player GTest::gmock GTest::gtest_main)
target_compile_definitions(soak_tests PRIVATE AUTOPLAY="$<TARGET_FILE:autoplay>")
add_dependencies(soak_tests autoplay)
gtest_discover_tests(soak_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES LABELS soak)

# This one makes a second build, so it runs only with `ctest -C Full`, as in ./check.
if(NOT KAVRO_SANITIZE)
  add_test(NAME Sanitized.ShortSoak CONFIGURATIONS Full COMMAND ${CMAKE_SOURCE_DIR}/tests/soak/run short)
  set_tests_properties(Sanitized.ShortSoak PROPERTIES RUN_SERIAL TRUE TIMEOUT 1800)
endif()
