# add_windows_resources(TARGET SUMMARY ICON): builds into the Windows executable TARGET its
# version resource, whose file description is SUMMARY (the target's name when empty), and,
# unless ICON is empty, the program icon ICON that add_program_icon made.
function(add_windows_resources target summary icon)
  set(PROGRAM_NAME ${target})
  set(PROGRAM_SUMMARY "${summary}")
  if(PROGRAM_SUMMARY STREQUAL "")
    set(PROGRAM_SUMMARY ${target})
  endif()
  set(PROGRAM_PRODUCT "Velimor contest scoring")
  set(PROGRAM_ICON_LINE "")
  if(NOT icon STREQUAL "")
    # Windows takes the first icon of an executable for its file and its shortcuts.
    set(PROGRAM_ICON_LINE "1 ICON \"${PROJECT_BINARY_DIR}/icons/${icon}.ico\"")
  endif()
  set(resources ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program.rc.in ${resources} @ONLY)
  target_sources(${target} PRIVATE ${resources})
  if(NOT icon STREQUAL "")
    # Listed so that the target makes the icon; windres reads it but does not tell the build.
    set(ico ${PROJECT_BINARY_DIR}/icons/${icon}.ico)
    target_sources(${target} PRIVATE ${ico})
    set_property(SOURCE ${resources} APPEND PROPERTY OBJECT_DEPENDS ${ico})
  endif()
endfunction()
