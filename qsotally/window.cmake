# The calculator window and the qsotally program.
add_library(qsotally_window STATIC ${CMAKE_CURRENT_LIST_DIR}/calculator_window.cpp)
target_link_libraries(qsotally_window PUBLIC desktop qsotally_run)
add_program_icon(qsotally_window qsotally)

add_executable(qsotally ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(qsotally PRIVATE qsotally_window)

add_project_test(qsotally_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/calculator_window_test.cpp
  LIBS qsotally_window desktop_test_support
  OWN_MAIN
  ENV QT_QPA_PLATFORM=offscreen)
target_compile_definitions(qsotally_window_tests PRIVATE
  TESTDATA_DIR="${PROJECT_SOURCE_DIR}/testdata")
