# cpp-httplib, the log robot's HTTP server and the load benchmark's client, as the target
# httplib::httplib.
#
# Debian ships it compiled: a header of declarations and libcpp-httplib.so, built with TLS,
# zlib and Brotli, whose flags every user must share or the classes' layout differs; so it is
# found through its pkg-config file, which carries them. A cross build has no such library for
# its target: it takes the whole single header of Debian's source package (as `scripts/setup
# windows` unpacks it, Debian's patches applied) from HTTPLIB_HEADER_DIR, without TLS.
set(HTTPLIB_HEADER_DIR "" CACHE PATH "The folder of cpp-httplib's single header, for a build \
without Debian's compiled library (the Windows build); empty: the installed library")
if(CMAKE_CROSSCOMPILING AND NOT HTTPLIB_HEADER_DIR)
  message(STATUS "cpp-httplib: no HTTPLIB_HEADER_DIR for the cross build, so no log robot")
  return()
endif()
add_library(httplib::httplib INTERFACE IMPORTED)
if(HTTPLIB_HEADER_DIR)
  target_include_directories(httplib::httplib SYSTEM INTERFACE ${HTTPLIB_HEADER_DIR})
  if(WIN32)
    target_link_libraries(httplib::httplib INTERFACE ws2_32 crypt32)
  endif()
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  target_link_libraries(httplib::httplib INTERFACE PkgConfig::CPP_HTTPLIB)
endif()
target_link_libraries(httplib::httplib INTERFACE Threads::Threads)
