# Shared build settings of the Velmo libraries, tests and benchmarks.

set(VELMO_WARNINGS -Wall -Wextra)

# velmo_library(<name> [DEPS <targets>...])
# Builds the static library velmo_<name> from every source of the calling folder
# (sub-folders included, except those that build a library of their own), so
# adding a file needs no edit here.
function(velmo_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list ${own_lists})
    get_filename_component(subdir ${list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${subdir}/")
  endforeach()
  add_library(velmo_${name} STATIC ${sources})
  # When a file joins or leaves the library (a new form or Q_OBJECT header), the
  # Qt code generators must run again; an incremental Ninja build would keep
  # their stamp and miss the new file, so the stamp goes with the old list.
  string(REPLACE ";" "\n" source_lines "${sources}\n")
  set(source_list ${CMAKE_CURRENT_BINARY_DIR}/velmo_${name}_sources.txt)
  set(previous_lines "")
  if(EXISTS ${source_list})
    file(READ ${source_list} previous_lines)
  endif()
  if(NOT previous_lines STREQUAL source_lines)
    file(WRITE ${source_list} "${source_lines}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/velmo_${name}_autogen/timestamp)
  endif()
  target_include_directories(velmo_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(velmo_${name} PRIVATE ${VELMO_WARNINGS})
  target_link_libraries(velmo_${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY VELMO_LIBRARIES velmo_${name})
endfunction()

# velmo_tests(DEPS <targets>...)
# Every tst_<behaviour>.cpp of the calling folder becomes one Qt Test program and
# one CTest test, run without a screen.
function(velmo_tests)
  cmake_parse_arguments(ARG "" "" "DEPS;SUPPORT" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  foreach(src ${tests})
    get_filename_component(base ${src} NAME_WE)
    set(target ${folder}_${base})
    add_executable(${target} ${src} ${ARG_SUPPORT})
    target_compile_options(${target} PRIVATE ${VELMO_WARNINGS})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} Qt5::Test)
    add_test(NAME ${folder}/${base} COMMAND ${target})
    # No test reaches the machine's own system bus (its Bluetooth service): the
    # Bluetooth tests start a private bus of their own.
    set_tests_properties(${folder}/${base} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/velmo-test-bus;${VELMO_SANITIZER_ENV}"
      TIMEOUT 300)
  endforeach()
endfunction()
