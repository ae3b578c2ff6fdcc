add_library(qsotally_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/column_picker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/column_suggestion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tallies.cpp
)
target_link_libraries(qsotally_core PUBLIC text)
add_project_test(qsotally_core_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/column_picker_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/column_suggestion_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/classification_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/tallies_test.cpp
  LIBS qsotally_core)
