# Fails when a library's moc and uic run (its autogen stamp) needs a library
# archive built first: in a cold build the libraries would then compile one
# layer after another. Given NINJA, BUILD (the build folder) and STAMPS (the
# stamps, relative to BUILD).
set(waits "")
foreach(stamp ${STAMPS})
  execute_process(COMMAND ${NINJA} -C ${BUILD} -t inputs ${stamp}
    RESULT_VARIABLE result OUTPUT_VARIABLE inputs ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${stamp} is not in the build graph: ${err}")
  endif()
  string(REGEX MATCHALL "[^\n]+\\.a(\n|$)" archives "${inputs}")
  if(archives)
    list(TRANSFORM archives STRIP)
    list(JOIN archives ", " archives)
    string(APPEND waits "${stamp} waits for ${archives}\n")
  endif()
endforeach()
if(waits)
  message(FATAL_ERROR "${waits}")
endif()
list(LENGTH STAMPS count)
message(STATUS "${count} libraries' moc and uic runs wait for no other library")
