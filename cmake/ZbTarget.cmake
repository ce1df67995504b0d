# Warnings are errors in the project's own code. GCC 12's maybe-uninitialized misfires on
# std::variant members at -O2, so that one check is off.
function(zb_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-error=deprecated-declarations -Wno-maybe-uninitialized)
endfunction()

# A library made of every source file in the listed folders.
function(zb_library target)
  cmake_parse_arguments(ZB "" "" "DIRS;LINK" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ZB_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  zb_nonempty(sources ${target})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${ZB_LINK})
  zb_warnings(${target})
endfunction()

# A library needs one source file even before its folder has any.
function(zb_nonempty var target)
  if(NOT ${var})
    set(stub "${CMAKE_BINARY_DIR}/stubs/${target}_empty.cpp")
    file(WRITE "${stub}" "// ${target} has no sources yet\n")
    set(${var} "${stub}" PARENT_SCOPE)
  endif()
endfunction()
