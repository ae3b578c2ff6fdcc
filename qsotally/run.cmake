# The scoring run with its result files, and qsotally-batch, the command-line scorer.
add_library(qsotally_run STATIC
  ${CMAKE_CURRENT_LIST_DIR}/result_folder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scoring_run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/answered_run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/batch_arguments.cpp
)
target_link_libraries(qsotally_run PUBLIC qsotally_core text)

add_executable(qsotally-batch ${CMAKE_CURRENT_LIST_DIR}/batch_main.cpp)
target_link_libraries(qsotally-batch PRIVATE qsotally_run)

add_project_test(qsotally_run_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/scoring_run_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/batch_test.cpp
  LIBS qsotally_run)
target_compile_definitions(qsotally_run_tests PRIVATE
  QSOTALLY_BATCH="$<TARGET_FILE:qsotally-batch>" TESTDATA_DIR="${PROJECT_SOURCE_DIR}/testdata")
add_dependencies(qsotally_run_tests qsotally-batch)
