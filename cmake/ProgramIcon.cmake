# add_program_icon(TARGET NAME)
# Renders packaging/icons/NAME.svg as PNG at every size in PROGRAM_ICON_SIZES into
# ${PROJECT_BINARY_DIR}/icons/NAME/SIZE.png, where the install rules find them, and builds
# them into TARGET as the Qt resources :/icons/NAME/SIZE.png that desktop::ProgramIcon reads.
# On Windows also gathers the renderings into ${PROJECT_BINARY_DIR}/icons/NAME.ico, the icon
# that Explorer and the Start menu show for the executable.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
if(WIN32)
  find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
endif()
set(PROGRAM_ICON_SIZES 16 32 48 256)

function(add_program_icon target name)
  set(svg ${PROJECT_SOURCE_DIR}/packaging/icons/${name}.svg)
  set(folder ${PROJECT_BINARY_DIR}/icons/${name})
  set(renderings)
  foreach(size IN LISTS PROGRAM_ICON_SIZES)
    add_custom_command(
      OUTPUT ${folder}/${size}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${folder}/${size}.png ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering the ${name} icon at ${size} px"
      VERBATIM)
    list(APPEND renderings ${folder}/${size}.png)
  endforeach()
  qt_add_resources(${target} ${name}_icon PREFIX /icons/${name} BASE ${folder} FILES ${renderings})
  if(WIN32)
    add_custom_command(
      OUTPUT ${PROJECT_BINARY_DIR}/icons/${name}.ico
      COMMAND ${IMAGEMAGICK_CONVERT} ${renderings} ${PROJECT_BINARY_DIR}/icons/${name}.ico
      DEPENDS ${renderings}
      COMMENT "Gathering the ${name} icon's renderings into ${name}.ico"
      VERBATIM)
  endif()
endfunction()
