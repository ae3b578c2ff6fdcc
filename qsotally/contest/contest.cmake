# qsotally-contest: every log of a contest scored in parallel, and the standings.
add_library(qsotally_contest STATIC
  ${CMAKE_CURRENT_LIST_DIR}/contest_arguments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/log_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/log_header.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folder_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/log_scoring.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parallel_runner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/contest_run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/standings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/standings_csv.cpp
  ${CMAKE_CURRENT_LIST_DIR}/standings_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/standings_folder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress_bar.cpp
)
target_link_libraries(qsotally_contest PUBLIC qsotally_run logprep_core Threads::Threads)

add_executable(qsotally-contest ${CMAKE_CURRENT_LIST_DIR}/contest_main.cpp)
target_link_libraries(qsotally-contest PRIVATE qsotally_contest)

find_program(XMLLINT xmllint REQUIRED)  # the XML parser that checks the standings page
add_project_test(qsotally_contest_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/contest_arguments_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/log_header_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/log_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/folder_names_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/standings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/standings_page_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/progress_bar_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/parallel_runner_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/contest_program_test.cpp
  LIBS qsotally_contest fault_harness)
target_compile_definitions(qsotally_contest_tests PRIVATE
  QSOTALLY_CONTEST="$<TARGET_FILE:qsotally-contest>"
  QSOTALLY_BATCH="$<TARGET_FILE:qsotally-batch>"
  LOGPREP_BATCH="$<TARGET_FILE:logprep-batch>"
  XMLLINT="${XMLLINT}"
  TESTDATA_DIR="${PROJECT_SOURCE_DIR}/testdata")
add_dependencies(qsotally_contest_tests qsotally-contest qsotally-batch logprep-batch)
