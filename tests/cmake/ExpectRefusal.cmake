# Runs PROGRAM with ARGUMENT and passes when it fails with output matching
# EXPECTED (a regular expression): a check that refuses must stop the program
# and say why.
execute_process(COMMAND ${PROGRAM} ${ARGUMENT} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENT} was not refused:\n${output}")
endif()
if(NOT output MATCHES "${EXPECTED}")
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENT} stopped (${result}) without saying \"${EXPECTED}\":\n${output}")
endif()
message(STATUS "Refused: ${output}")
