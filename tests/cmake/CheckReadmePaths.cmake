# Every path the Layout section of a README names (in backticks, with a slash)
# exists under ROOT, so the map a newcomer reads cannot lead to a moved or
# deleted file. A README without a Layout section fails too: an empty map
# would pass unread.
#   cmake -DREADME=<file> -DROOT=<folder> -P CheckReadmePaths.cmake
file(READ "${README}" text)
string(FIND "${text}" "\n## Layout\n" start)
if(start LESS 0)
  message(FATAL_ERROR "No Layout section in ${README}")
endif()
string(SUBSTRING "${text}" ${start} -1 section)
string(SUBSTRING "${section}" 1 -1 rest)
# The section runs to the next heading of its level; its ### parts belong to it.
string(FIND "${rest}" "\n## " end)
if(end GREATER_EQUAL 0)
  string(SUBSTRING "${section}" 0 ${end} section)
endif()

string(REGEX MATCHALL "`[^`]+`" quoted "${section}")
set(checked 0)
set(missing "")
foreach(quote ${quoted})
  string(REGEX REPLACE "^`|`$" "" quote "${quote}")
  # One quote may name several folders: `setup/ graph/ views/`.
  string(REGEX REPLACE "[ \t\n]+" ";" words "${quote}")
  foreach(word ${words})
    if(NOT word MATCHES "/")
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    if(NOT EXISTS "${ROOT}/${word}")
      list(APPEND missing "${word}")
    endif()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "No path named in the Layout section of ${README}")
endif()
if(missing)
  list(JOIN missing "\n  " listed)
  message(FATAL_ERROR "Missing paths named in the Layout section of ${README}:\n  ${listed}")
endif()
message(STATUS "${checked} paths of the Layout section exist")
