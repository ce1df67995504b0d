# Warnings are errors in the project's own code. GCC 12's maybe-uninitialized misfires on
# std::variant members at -O2, so that one check is off.
function(zb_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-error=deprecated-declarations -Wno-maybe-uninitialized)
endfunction()

# A library made of every source file in the listed folders (relative ones from the calling
# folder). A listed folder that does not exist or holds no source stops the configure with its
# name: a misspelt folder would otherwise drop its files without a word.
function(zb_library target)
  cmake_parse_arguments(ZB "" "" "DIRS;LINK" ${ARGN})
  set(folders)
  foreach(dir IN LISTS ZB_DIRS)
    cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE full)
    if(NOT IS_DIRECTORY "${full}")
      message(FATAL_ERROR "${target}: the source folder '${dir}' does not exist")
    endif()
    list(APPEND folders "${full}")
  endforeach()
  set(sources)
  foreach(full IN LISTS folders)
    file(GLOB found CONFIGURE_DEPENDS "${full}/*.cpp" "${full}/*.h")
    if(NOT found)
      message(FATAL_ERROR "${target}: the source folder '${full}' holds no .cpp or .h file")
    endif()
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${ZB_LINK})
  zb_warnings(${target})
endfunction()
