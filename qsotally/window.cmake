# The calculator window and the qsotally program.
add_library(qsotally_window STATIC ${CMAKE_CURRENT_LIST_DIR}/calculator_window.cpp)
target_link_libraries(qsotally_window PUBLIC desktop qsotally_run)

add_executable(qsotally ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(qsotally PRIVATE qsotally_window)
