# Checks a library graph written by velmo_check_library_graph (run with
# cmake -DGRAPH=<file> -P CheckLibraryGraph.cmake). Each line: layer index,
# folder, library, its direct links (comma-separated). Fails when
#  - a library links a library of its own or a higher layer (so no cycle can
#    form: a cycle would have to climb back up somewhere),
#  - a window subsystem links anything above the window base but itself,
#  - a library below the window base reaches Qt Widgets, directly or through
#    another library.

if(NOT GRAPH OR NOT EXISTS "${GRAPH}")
  message(FATAL_ERROR "No graph file given (-DGRAPH=...)")
endif()
file(STRINGS "${GRAPH}" rows)

set(libs "")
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
  list(APPEND libs ${lib})
  set(LAYER_${lib} ${layer})
  set(FOLDER_${lib} ${folder})
  set(LINKS_${lib} ${links})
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

if(errors)
  message(FATAL_ERROR "Library graph:\n${errors}")
endif()
list(LENGTH libs count)
message(STATUS "Library graph: ${count} libraries, one-way, no Qt Widgets below the window base")
