# The one form every component's targets take: each is declared with one of these functions,
# which give it the project's warnings (errors too with WARNINGS_AS_ERRORS).
#   add_project_library(NAME SOURCES src... [LIBS lib...])   a static library, LIBS public
#   add_project_program(NAME SOURCES src... [LIBS lib...] [SUMMARY text] [WINDOW])
#       an executable. SUMMARY is the one line that says what it is (its manual page's and, on
#       Windows, its version resource's). WINDOW: a window program, which on Windows opens no
#       console and carries the program icon of its name (add_program_icon).
#   add_project_test(NAME SOURCES src... [LIBS lib...] [OWN_MAIN] [ENV var=value...])
#       a GoogleTest executable, one CTest test per GoogleTest case; OWN_MAIN when the sources
#       bring their own main() (widget tests need an application object). In a cross build the
#       cases cannot be listed at build time, and each start of a test under an emulator such
#       as Wine costs about a second: the executable is one CTest test, run through
#       CMAKE_CROSSCOMPILING_EMULATOR.
include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)

function(project_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    # GCC 12 at -O3 reports std::string concatenations in libstdc++ as overlapping copies
    # (-Wrestrict) and std::function members of constant tables as maybe uninitialized:
    # false positives of that compiler release's inliner.
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>,$<CONFIG:Release>>:-Wno-maybe-uninitialized>
    $<$<BOOL:${WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()

function(add_project_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  project_warnings(${name})
endfunction()

function(add_project_program name)
  cmake_parse_arguments(ARG "WINDOW" "SUMMARY" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  project_warnings(${name})
  set_target_properties(${name} PROPERTIES PROGRAM_SUMMARY "${ARG_SUMMARY}")
  if(WIN32)
    set(icon "")
    if(ARG_WINDOW)
      set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON)
      set(icon ${name})
    endif()
    add_windows_resources(${name} "${ARG_SUMMARY}" "${icon}")
  endif()
endfunction()

function(add_project_test name)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  project_warnings(${name})
  # Widget tests run on the offscreen platform, which a static Qt (ours on Windows) links
  # only when asked.
  if(WIN32 AND ARG_ENV MATCHES "QT_QPA_PLATFORM=offscreen")
    qt_import_plugins(${name} INCLUDE Qt6::QOffscreenIntegrationPlugin)
  endif()
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENV}")
  else()
    gtest_discover_tests(${name} PROPERTIES ENVIRONMENT "${ARG_ENV}" DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
