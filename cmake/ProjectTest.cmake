# add_project_test(NAME SOURCES src... LIBS lib... [OWN_MAIN] [ENV var=value...])
# One GoogleTest executable registered with CTest, one CTest test per GoogleTest case.
# OWN_MAIN: the sources bring their own main() (widget tests that need an application object).
include(GoogleTest)
function(add_project_test name)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name} PROPERTIES ENVIRONMENT "${ARG_ENV}" DISCOVERY_TIMEOUT 60)
endfunction()
