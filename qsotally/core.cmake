add_library(qsotally_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/column_picker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tallies.cpp
)
target_link_libraries(qsotally_core PUBLIC text)
