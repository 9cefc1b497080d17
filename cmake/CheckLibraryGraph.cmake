# Checks a library graph written by velmo_check_library_graph (run with
# cmake -DGRAPH=<file> -DROOT=<source folder> -P CheckLibraryGraph.cmake).
# Each line: layer index, folder, library, its direct links and its sources
# (both comma-separated; the sources as paths from ROOT, and may be left out).
# Fails when
#  - a library links a library of its own or a higher layer (so no cycle can
#    form: a cycle would have to climb back up somewhere),
#  - a window subsystem links anything above the window base but itself,
#  - a library below the window base reaches Qt Widgets, directly or through
#    another library,
#  - a library's source includes a header of another library's folder that it
#    does not link, directly or through the libraries it links: such an
#    include compiles (every library sees the whole source folder) and the
#    link lines alone would not show it.

# Run as a script: the project's policies (a library without links leaves an
# empty field in its line).
cmake_minimum_required(VERSION 3.16)

if(NOT GRAPH OR NOT EXISTS "${GRAPH}")
  message(FATAL_ERROR "No graph file given (-DGRAPH=...)")
endif()
file(STRINGS "${GRAPH}" rows)

set(libs "")
set(folders "")
foreach(row ${rows})
  string(REPLACE " " ";" f "${row}")
  list(LENGTH f n)
  list(GET f 0 layer)
  list(GET f 1 folder)
  list(GET f 2 lib)
  set(links "")
  if(n GREATER 3)
    list(GET f 3 links)
    string(REPLACE "," ";" links "${links}")
  endif()
  set(sources "")
  if(n GREATER 4)
    list(GET f 4 sources)
    string(REPLACE "," ";" sources "${sources}")
  endif()
  list(APPEND libs ${lib})
  list(APPEND folders ${folder})
  set(LAYER_${lib} ${layer})
  set(FOLDER_${lib} ${folder})
  set(LINKS_${lib} ${links})
  set(SOURCES_${lib} ${sources})
  if(folder STREQUAL "windowbase")
    set(base_layer ${layer})
  endif()
endforeach()

set(window_folders setup graph analysis views sharing video)
set(errors "")

foreach(lib ${libs})
  foreach(dep ${LINKS_${lib}})
    if(NOT DEFINED LAYER_${dep})
      continue() # Qt or another outside library
    endif()
    if(NOT LAYER_${dep} LESS LAYER_${lib})
      string(APPEND errors "  ${lib} (${FOLDER_${lib}}) links ${dep} (${FOLDER_${dep}}), which is not below it\n")
    endif()
    list(FIND window_folders "${FOLDER_${lib}}" is_window)
    if(is_window GREATER -1 AND DEFINED base_layer AND LAYER_${dep} GREATER base_layer)
      string(APPEND errors "  window subsystem ${lib} links ${dep}: windows build against the window base only\n")
    endif()
  endforeach()
endforeach()

# Qt Widgets below the window base, through any path.
if(DEFINED base_layer)
  foreach(lib ${libs})
    if(NOT LAYER_${lib} LESS base_layer)
      continue()
    endif()
    set(todo ${lib})
    set(seen ${lib})
    while(todo)
      list(POP_BACK todo node)
      foreach(dep ${LINKS_${node}})
        if(dep STREQUAL "Qt5::Widgets")
          string(APPEND errors "  ${lib} (${FOLDER_${lib}}) reaches Qt Widgets through ${node}\n")
        elseif(DEFINED LAYER_${dep})
          list(FIND seen ${dep} s)
          if(s EQUAL -1)
            list(APPEND seen ${dep})
            list(APPEND todo ${dep})
          endif()
        endif()
      endforeach()
    endwhile()
  endforeach()
endif()

# What each library's sources include, by the first folder of the path
# ("sensors/SensorInfo.h", or "../sensors/SensorInfo.h" from the source's own
# folder): only its own folder's headers and those of the libraries it
# reaches through its links. Includes of anything else (Qt, the forms'
# headers, a header beside the source named alone) are not the graph's.
foreach(lib ${libs})
  if(NOT SOURCES_${lib})
    continue()
  endif()
  if(NOT ROOT)
    message(FATAL_ERROR "The graph names sources: the source folder is needed (-DROOT=...)")
  endif()
  get_filename_component(ROOT "${ROOT}" ABSOLUTE)
  set(reached ${FOLDER_${lib}})
  set(todo ${lib})
  set(seen ${lib})
  while(todo)
    list(POP_BACK todo node)
    foreach(dep ${LINKS_${node}})
      if(DEFINED LAYER_${dep})
        list(FIND seen ${dep} s)
        if(s EQUAL -1)
          list(APPEND seen ${dep})
          list(APPEND todo ${dep})
          list(APPEND reached ${FOLDER_${dep}})
        endif()
      endif()
    endforeach()
  endwhile()
  foreach(source ${SOURCES_${lib}})
    if(NOT EXISTS "${ROOT}/${source}")
      string(APPEND errors "  ${lib} (${FOLDER_${lib}}): no source ${source}\n")
      continue()
    endif()
    file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    get_filename_component(here "${ROOT}/${source}" DIRECTORY)
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" header "${line}")
      set(path "${header}")
      if(path MATCHES "^\\.\\.?/")
        get_filename_component(path "${here}/${path}" ABSOLUTE)
        file(RELATIVE_PATH path "${ROOT}" "${path}")
      endif()
      if(NOT path MATCHES "^([^/]+)/")
        continue()
      endif()
      list(FIND folders ${CMAKE_MATCH_1} of_a_library)
      list(FIND reached ${CMAKE_MATCH_1} linked)
      set(folder ${CMAKE_MATCH_1})
      if(of_a_library GREATER -1 AND linked EQUAL -1)
        string(APPEND errors "  ${lib} (${FOLDER_${lib}}): ${source} includes ${header}, "
          "a header of ${folder}/, which it does not link\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(errors)
  message(FATAL_ERROR "Library graph:\n${errors}")
endif()
list(LENGTH libs count)
message(STATUS "Library graph: ${count} libraries, one-way, no Qt Widgets below the window base, "
  "no include of a library not linked")
