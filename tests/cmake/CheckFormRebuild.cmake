# Fails when, after a form is edited, one build leaves work for a second one
# (the objects that include the form's header compiled only then). Builds a
# copy of form_rebuild/ in a temporary folder with the given GENERATOR,
# MAKE_PROGRAM, CXX compiler and Qt5_DIR, and the Velmo build settings from
# VELMO_CMAKE_DIR.
string(RANDOM LENGTH 8 tag)
set(root "$ENV{TMPDIR}")
if(NOT root)
  set(root /tmp)
endif()
set(work ${root}/velmo-form-rebuild-${tag})
file(COPY ${CMAKE_CURRENT_LIST_DIR}/form_rebuild/ DESTINATION ${work}/source)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    file(REMOVE_RECURSE ${work})
    message(FATAL_ERROR "${what} failed:\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

run("Configuring" ${CMAKE_COMMAND} -S ${work}/source -B ${work}/build -G ${GENERATOR}
  -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX} -DQt5_DIR=${Qt5_DIR}
  -DVELMO_CMAKE_DIR=${VELMO_CMAKE_DIR} -DCMAKE_BUILD_TYPE=Debug)
run("The first build" ${CMAKE_COMMAND} --build ${work}/build)
file(READ ${work}/source/forms/Probe.ui form)
string(REPLACE "<string>Before</string>" "<string>After</string>" edited "${form}")
if(edited STREQUAL form)
  file(REMOVE_RECURSE ${work})
  message(FATAL_ERROR "The form was not edited: form_rebuild/forms/Probe.ui has no \"Before\" title")
endif()
file(WRITE ${work}/source/forms/Probe.ui "${edited}")
run("The build after the edit" ${CMAKE_COMMAND} --build ${work}/build)
# A build that never takes the edit in would leave nothing for a second one either.
if(NOT output MATCHES "Building CXX object [^\n]*Part\\.cpp")
  file(REMOVE_RECURSE ${work})
  message(FATAL_ERROR "The build after the form's edit did not compile Part.cpp again:\n${output}")
endif()
run("A second build" ${CMAKE_COMMAND} --build ${work}/build -- -d explain)
set(left "${output}")
file(REMOVE_RECURSE ${work})
if(left MATCHES "Building CXX|Linking CXX")
  message(FATAL_ERROR "One build after the form's edit was not enough:\n${left}")
endif()
