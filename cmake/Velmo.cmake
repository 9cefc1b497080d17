# Shared build settings of the Velmo libraries, tests and benchmarks.

# A switch on an enumeration without a default case must name every value: a
# value added to the enumeration and left out of such a switch stops the build.
set(VELMO_WARNINGS -Wall -Wextra -Werror=switch)
# CI's clang builds: a warning in Velmo's own code fails the build. Qt's
# headers are system headers, of which the compilers warn of nothing.
option(VELMO_WARNINGS_AS_ERRORS "Warnings in Velmo's own code fail the build" OFF)
if(VELMO_WARNINGS_AS_ERRORS)
  list(APPEND VELMO_WARNINGS -Werror)
endif()

# A library's sources compiled a batch at a time, one compiler run per batch:
# the headers and the inline code they share are read and optimised once per
# batch instead of once per source, which takes a cold build much less time.
# An edit then recompiles its whole batch, so it is for builds made from
# scratch (scripts/test and CI), not for a developer's build folder. The test
# programs are batched too (VELMO_TEST_BATCH_SIZE).
option(VELMO_UNITY_BUILD "Compile the libraries' sources and the tests in batches" OFF)
set(VELMO_UNITY_BATCH_SIZE 8 CACHE STRING "Sources of a library compiled in one batch")

# The Designer forms' headers (ui_<form>.h), each made by uic in a build step of
# its own into one folder that every target includes. As the declared output of
# that step, a header made again after its form is edited makes the build tool
# compile again, in the same build, every object that includes it; the
# automatic uic wrote the headers unseen by it, and took a second build.
set(VELMO_FORMS_INCLUDE ${CMAKE_BINARY_DIR}/forms/include)
# uic writes into the folder but does not make it; Ninja makes an output's
# folder itself, the other generators (Unix Makefiles, the default) do not.
file(MAKE_DIRECTORY ${VELMO_FORMS_INCLUDE})
file(GLOB velmo_forms CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/forms/*.ui)
set(velmo_form_headers "")
foreach(form ${velmo_forms})
  get_filename_component(name ${form} NAME_WE)
  set(header ${VELMO_FORMS_INCLUDE}/ui_${name}.h)
  add_custom_command(OUTPUT ${header} COMMAND Qt5::uic -o ${header} ${form} DEPENDS ${form} Qt5::uic
    COMMENT "Form header ui_${name}.h" VERBATIM)
  list(APPEND velmo_form_headers ${header})
endforeach()
# Every library waits for the headers before it compiles (and so does every
# program that links one), so a cold build finds them.
add_custom_target(velmo_forms DEPENDS ${velmo_form_headers})
include_directories(${VELMO_FORMS_INCLUDE})
# A build folder made when the automatic uic made the headers still holds its
# copies, which come first on the include path: they go, so the objects that
# included them are compiled again with the forms' own.
file(GLOB velmo_stale_form_headers ${CMAKE_BINARY_DIR}/*/*_autogen/include/ui_*.h
  ${CMAKE_BINARY_DIR}/*/*/*_autogen/include/ui_*.h)
if(velmo_stale_form_headers)
  file(REMOVE ${velmo_stale_form_headers})
endif()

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
  add_dependencies(velmo_${name} velmo_forms)
  # When a file joins or leaves the library (a new Q_OBJECT header), the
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
  if(VELMO_UNITY_BUILD)
    set_target_properties(velmo_${name} PROPERTIES UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${VELMO_UNITY_BATCH_SIZE})
  endif()
  set_property(GLOBAL APPEND PROPERTY VELMO_LIBRARIES velmo_${name})
  velmo_library_headers(velmo_${name} "${sources}" "${ARG_DEPS}")
endfunction()

# velmo_unity_apart(<sources>...)
# Sources of the calling folder's library compiled on their own in a batched
# build: their file-local helpers share a name with another source's, which
# would clash in one batch.
function(velmo_unity_apart)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# The Qt headers most sources of a library include, precompiled once per
# library: reading them is most of a source's compile time. A short list, by
# the widest Qt module the library reaches: a header of every Qt class takes
# longer to load than it saves.
set(VELMO_PCH_CORE <QObject> <QString> <QStringList> <QList> <QVector> <QMap> <QHash> <QMutex>
  <QDataStream> <QFile> <QTimer> <QDebug> <functional> <memory> <vector>)
set(VELMO_PCH_GUI ${VELMO_PCH_CORE} <QColor> <QFont> <QImage> <QPainter>)
set(VELMO_PCH_WIDGETS ${VELMO_PCH_GUI} <QWidget> <QDialog> <QPushButton> <QLabel> <QComboBox> <QMenu>
  <QMdiSubWindow>)
# Below this many compiler runs (sources, or batches) a library's own
# precompiled header costs more than it saves.
set(VELMO_PCH_MIN_SOURCES 5)

function(velmo_library_headers target sources deps)
  set(level CORE)
  foreach(dep ${deps})
    set(dep_level "")
    if(dep STREQUAL "Qt5::Widgets")
      set(dep_level WIDGETS)
    elseif(dep STREQUAL "Qt5::Gui")
      set(dep_level GUI)
    elseif(dep MATCHES "^velmo_" AND TARGET ${dep})
      get_target_property(dep_level ${dep} VELMO_QT_LEVEL)
    endif()
    if(dep_level STREQUAL "WIDGETS" OR (dep_level STREQUAL "GUI" AND level STREQUAL "CORE"))
      set(level ${dep_level})
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES VELMO_QT_LEVEL ${level})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  # A batched library runs the compiler once per batch: a library of few
  # batches reads the headers in each faster than it makes them precompiled.
  if(VELMO_UNITY_BUILD AND VELMO_UNITY_BATCH_SIZE GREATER 0)
    math(EXPR count "(${count} + ${VELMO_UNITY_BATCH_SIZE} - 1) / ${VELMO_UNITY_BATCH_SIZE}")
  elseif(VELMO_UNITY_BUILD)
    set(count 1)
  endif()
  if(count GREATER_EQUAL VELMO_PCH_MIN_SOURCES)
    target_precompile_headers(${target} PRIVATE ${VELMO_PCH_${level}})
  endif()
endfunction()

# Linking with lld where the machine has it: several times faster than the
# default linker on these static libraries with debug information, and every
# test is a program of its own.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VELMO_HAVE_LLD)
if(VELMO_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# The debug information stays beside each object (.dwo) instead of being copied
# into every program: the libraries' share made most of each test program's
# link. Not in the sanitizer build, whose reports are symbolised from the
# programs themselves.
if(NOT VELMO_SANITIZE)
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-gsplit-dwarf VELMO_HAVE_SPLIT_DWARF)
  if(VELMO_HAVE_SPLIT_DWARF)
    add_compile_options($<$<OR:$<CONFIG:Debug>,$<CONFIG:RelWithDebInfo>>:-gsplit-dwarf>)
  endif()
endif()

# The Qt modules every test program links. Test programs are not precompiled:
# each includes only the Qt classes it uses (<QTest>, not the <QtTest> module
# header with all of Qt Core), and reading a precompiled header of whole
# modules cost more than it saved where touching fresh memory is slow.
set(VELMO_TEST_QT Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Concurrent Qt5::PrintSupport Qt5::Network
  Qt5::Xml Qt5::DBus Qt5::Test)
if(TARGET Qt5::Multimedia)
  list(APPEND VELMO_TEST_QT Qt5::Multimedia)
endif()
# The test programs' own code is compiled without optimisation, which halves
# its compile time, and with line tables only (a quarter less): a failure's
# stack still names the test's files and lines. The code under test comes
# optimised, with its full debug information, from the libraries.
set(VELMO_TEST_OPTIONS ${VELMO_WARNINGS} -O0 $<$<OR:$<CONFIG:Debug>,$<CONFIG:RelWithDebInfo>>:-g1>)

# The fontconfig set-ups (tests/fonts) under which the test programs that draw
# run: every family a Debian desktop may show the program's "Helvetica" and
# sans-serif texts in, the first for the program's own test entry; and the
# family each set-up makes Qt draw with, which each run checks as it starts
# (tests/TestProgramChecks.cpp).
set(VELMO_TEST_FONTS dejavu nimbus liberation)
set(VELMO_TEST_FONT_dejavu "DejaVu Sans")
set(VELMO_TEST_FONT_nimbus "Nimbus Sans")
set(VELMO_TEST_FONT_liberation "Liberation Sans")

# What every test runs with: no screen, no system bus (no Bluetooth service),
# only the logger stand-in's serial ports, and the sanitizers' options.
set(VELMO_TEST_ENV
  "QT_QPA_PLATFORM=offscreen"
  "DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/velmo-test-bus"
  "VELMO_SERIAL_PORTS_ONLY=1"
  ${VELMO_SANITIZER_ENV})

# The test folders whose tests run the program's worker threads, which the
# ThreadSanitizer build runs (label "threads", target thread_tests; README).
set(VELMO_THREAD_TEST_FOLDERS core loggers sharing video)

# Test programs in batches: in a batched build (VELMO_UNITY_BUILD) the tests
# of a folder are compiled this many to a program, one compiler run per
# program. Each test's file is compiled inside a namespace of its own
# (tests/TestBatch.h), so its file-local helpers meet no other test's, and the
# program runs the test CTest names on its command line. Compiling headers and
# inline code once for several tests takes a cold build much less time; an
# edit recompiles the whole batch, as for the libraries.
set(VELMO_TEST_BATCH_SIZE 8 CACHE STRING "Tests of a folder compiled into one program in a batched build")

# velmo_tests(DEPS <targets>... [ALONE <tst_name>...] [OWN_RUNS <tst_name>...])
# Every tst_<behaviour>.cpp of the calling folder becomes one Qt Test program
# (or part of a batch program, see VELMO_TEST_BATCH_SIZE) and one CTest test,
# run without a screen. ALONE names tests built as programs of their own in
# every build, for options of their own (velmo_test_program gives a test's
# program). OWN_RUNS names tests built here whose CTest runs the folder
# registers itself (velmo_test_command gives the command). A program whose
# pictures or layout depend on the font (its source has a line starting
# "// Font-dependent:", with the reason) runs under each font family: as
# <folder>/<test> under the first, and as <folder>/<test>@<family> (labelled
# "fonts") under each of the others. A test that only draws to have something painted gains nothing from the other
# families but their run time, so the marker, not a drawing call, decides.
function(velmo_tests)
  cmake_parse_arguments(ARG "" "" "DEPS;ALONE;OWN_RUNS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(batch_size 1)
  if(VELMO_UNITY_BUILD AND VELMO_TEST_BATCH_SIZE GREATER 1)
    set(batch_size ${VELMO_TEST_BATCH_SIZE})
  endif()
  set(batch "")
  set(batches 0)
  foreach(src ${tests})
    get_filename_component(base ${src} NAME_WE)
    if(batch_size EQUAL 1 OR base IN_LIST ARG_ALONE)
      velmo_test_program_of_one(${folder} ${src} "${ARG_DEPS}")
    else()
      list(APPEND batch ${src})
      list(LENGTH batch length)
      if(length EQUAL batch_size)
        velmo_test_batch_program(${folder}_tests_${batches} ${folder} "${batch}" "${ARG_DEPS}")
        math(EXPR batches "${batches} + 1")
        set(batch "")
      endif()
    endif()
  endforeach()
  if(batch)
    velmo_test_batch_program(${folder}_tests_${batches} ${folder} "${batch}" "${ARG_DEPS}")
  endif()
  foreach(src ${tests})
    get_filename_component(base ${src} NAME_WE)
    velmo_test_command(command ${folder} ${base})
    list(GET command 0 program)
    set_property(GLOBAL APPEND PROPERTY VELMO_TEST_PROGRAMS_${folder} ${program})
    if(base IN_LIST ARG_OWN_RUNS)
      continue()
    endif()
    add_test(NAME ${folder}/${base} COMMAND ${command})
    set_tests_properties(${folder}/${base} PROPERTIES ENVIRONMENT "${VELMO_TEST_ENV}" TIMEOUT 300)
    if(folder IN_LIST VELMO_THREAD_TEST_FOLDERS)
      set_tests_properties(${folder}/${base} PROPERTIES LABELS threads)
    endif()
    file(READ ${src} code)
    if(code MATCHES "(^|\n)// Font-dependent: ")
      set(families ${VELMO_TEST_FONTS})
      list(POP_FRONT families first)
      set_tests_properties(${folder}/${base} PROPERTIES
        ENVIRONMENT "${VELMO_TEST_ENV};FONTCONFIG_FILE=${CMAKE_SOURCE_DIR}/tests/fonts/${first}.conf;VELMO_TEST_FONT_FAMILY=${VELMO_TEST_FONT_${first}}")
      # At the end of the folder's list, so that a run the folder registers
      # itself under the same name is not made twice.
      cmake_language(EVAL CODE "cmake_language(DEFER CALL velmo_test_font_runs ${folder} ${base})")
    endif()
  endforeach()
endfunction()

# velmo_test_program(<var> <tst_name>): the program that holds a test of the
# calling folder, for options, links and dependencies of its own.
function(velmo_test_program var base)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  get_property(program GLOBAL PROPERTY VELMO_TEST_PROGRAM_${folder}_${base})
  set(${var} ${program} PARENT_SCOPE)
endfunction()

# velmo_test_command(<var> <folder> <tst_name>): the command that runs a test.
function(velmo_test_command var folder base)
  get_property(program GLOBAL PROPERTY VELMO_TEST_PROGRAM_${folder}_${base})
  if(program STREQUAL "${folder}_${base}")
    set(${var} ${program} PARENT_SCOPE)
  else()
    set(${var} ${program} ${base} PARENT_SCOPE)
  endif()
endfunction()

# velmo_forms_only(<target> <source>): a program of one source without a
# Q_OBJECT class of its own needs none of Qt's automatic code generators (the
# forms' headers it may include have build steps of their own): the automatic
# moc's scan and its empty collection file are left out.
function(velmo_forms_only target src)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
endfunction()

# The settings every test program shares, and the checks each makes of its own
# set-up as it starts (velmo_test_checks, tests/TestProgramChecks.cpp).
function(velmo_test_target target deps)
  target_compile_options(${target} PRIVATE ${VELMO_TEST_OPTIONS})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests
    ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${deps} ${VELMO_TEST_QT} velmo_test_checks)
endfunction()

# One test's program (velmo_tests).
function(velmo_test_program_of_one folder src deps)
  get_filename_component(base ${src} NAME_WE)
  set(target ${folder}_${base})
  # A test's one Q_OBJECT class is in its source, which includes the
  # generated <test>.moc: one moc run, instead of the automatic moc's scan
  # and its empty collection file, which cost as much as the link.
  set(moc_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  qt5_generate_moc(${src} ${moc_dir}/${base}.moc TARGET ${target})
  add_executable(${target} ${src} ${moc_dir}/${base}.moc)
  velmo_forms_only(${target} ${src})
  velmo_test_target(${target} "${deps}")
  target_include_directories(${target} PRIVATE ${moc_dir})
  set_property(GLOBAL PROPERTY VELMO_TEST_PROGRAM_${folder}_${base} ${target})
endfunction()

# A program of several tests of one folder (velmo_tests). Its one source
# includes every header the tests include, at global scope, then each test's
# file inside a namespace of its own, where its includes find their headers
# already read; its main runs the test named by its first argument.
function(velmo_test_batch_program target folder sources deps)
  set(includes "")
  set(members "")
  set(entries "")
  set(moc_dirs "")
  set(mocs "")
  set(index 0)
  foreach(src ${sources})
    get_filename_component(base ${src} NAME_WE)
    # The batch takes a test's new include only when it is made again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
    file(STRINGS ${src} lines REGEX "^#include ")
    foreach(line ${lines})
      if(NOT line MATCHES "\\.moc\"" AND NOT line IN_LIST includes)
        list(APPEND includes "${line}")
      endif()
    endforeach()
    set(moc_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc/${base})
    qt5_generate_moc(${src} ${moc_dir}/${base}.moc TARGET ${target})
    list(APPEND moc_dirs ${moc_dir})
    list(APPEND mocs ${moc_dir}/${base}.moc)
    string(APPEND members "\n#define VELMO_TEST_NAMESPACE velmo_test_${index}\nnamespace velmo_test_${index} {\n"
      "#include \"${src}\"\n}\n#undef VELMO_TEST_NAMESPACE\n")
    string(APPEND entries "        {\"${base}\", &velmo_test_${index}::main},\n")
    set_property(GLOBAL PROPERTY VELMO_TEST_PROGRAM_${folder}_${base} ${target})
    math(EXPR index "${index} + 1")
  endforeach()
  string(REPLACE ";" "\n" includes "${includes}")
  set(batch_source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  file(CONFIGURE OUTPUT ${batch_source} CONTENT "// Made by velmo_tests: tests of one folder in one program.
#include \"tests/TestBatch.h\"
${includes}
${members}
int main(int argc, char** argv)
{
    return VelmoTestBatch::Run(argc, argv,
        {
${entries}        });
}
" @ONLY)
  add_executable(${target} ${batch_source} ${mocs})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  velmo_test_target(${target} "${deps}")
  # The tests' files are included, so the compiler takes them for headers and
  # warns of their classes' file-local members, which are file-local on
  # purpose.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  target_include_directories(${target} PRIVATE ${moc_dirs})
endfunction()

# The runs of one drawing test under the other font families (velmo_tests).
function(velmo_test_font_runs folder base)
  set(families ${VELMO_TEST_FONTS})
  list(POP_FRONT families first)
  foreach(family ${families})
    set(name ${folder}/${base}@${family})
    if(NOT TEST ${name})
      velmo_test_command(command ${folder} ${base})
      add_test(NAME ${name} COMMAND ${command})
    endif()
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "${VELMO_TEST_ENV};FONTCONFIG_FILE=${CMAKE_SOURCE_DIR}/tests/fonts/${family}.conf;VELMO_TEST_FONT_FAMILY=${VELMO_TEST_FONT_${family}}"
      LABELS fonts TIMEOUT 300)
  endforeach()
endfunction()
