# velmo_test_with_each_font(<folder> <test>...)
# Runs each named test of the folder again with every font family a Debian
# desktop may have as its sans-serif face (and behind "Helvetica"): DejaVu
# Sans, Nimbus Sans and Liberation Sans, as CTest tests <folder>/<test>@<family>.
# Layouts and the tests' expectations must hold with all three.
function(velmo_test_with_each_font folder)
  foreach(base ${ARGN})
    foreach(family dejavu nimbus liberation)
      set(name ${folder}/${base}@${family})
      add_test(NAME ${name} COMMAND ${folder}_${base})
      set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/velmo-test-bus;FONTCONFIG_FILE=${CMAKE_SOURCE_DIR}/tests/fonts/${family}.conf;${VELMO_SANITIZER_ENV}"
        TIMEOUT 300)
    endforeach()
  endforeach()
endfunction()
