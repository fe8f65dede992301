# Writes the names that <stdio.h> and <math.h> declare or define under the C
# compiler's default mode, with the compiler's predefined macros (linux, unix),
# as a sorted list of C++ string literals, one per line:
#   cmake -DCOMPILER=gcc -DOUTPUT=header_names.inc -P header_names.cmake
# Only names a pseudocode identifier can spell are kept (a letter or an
# underscore, then letters, digits and underscores, at most 14 characters),
# and none that C reserves anyway (two underscores, or an underscore and a
# capital): the translator treats those by their form.
get_filename_component(work "${OUTPUT}" DIRECTORY)
set(probe "${work}/header_names_probe.c")
file(WRITE "${probe}" "#include <stdio.h>\n#include <math.h>\n")

execute_process(COMMAND "${COMPILER}" -x c -E -P "${probe}"
    OUTPUT_VARIABLE declarations RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${COMPILER} cannot preprocess <stdio.h> and <math.h>")
endif()
execute_process(COMMAND "${COMPILER}" -x c -E -dM "${probe}"
    OUTPUT_VARIABLE macros RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${COMPILER} cannot list the macros of <stdio.h> and <math.h>")
endif()

# Declarations: every identifier outside string and character literals. A
# number's letters (1.0e+0f, 0x1p-1) start with a digit and are left out.
string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" " " declarations "${declarations}")
string(REGEX REPLACE "'([^'\\\\]|\\\\.)*'" " " declarations "${declarations}")
string(REGEX MATCHALL "[A-Za-z0-9_]+" words "${declarations}")
# Macros: the name after each #define.
string(REGEX MATCHALL "#define [A-Za-z_][A-Za-z0-9_]*" defines "${macros}")
string(REPLACE "#define " "" defines "${defines}")
list(APPEND words ${defines})

set(names "")
foreach(word IN LISTS words)
    string(LENGTH "${word}" length)
    if(word MATCHES "^[A-Za-z_]" AND NOT word MATCHES "^_[_A-Z]" AND length LESS_EQUAL 14)
        list(APPEND names "${word}")
    endif()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)

set(text "// Generated from the C compiler's <stdio.h> and <math.h> by header_names.cmake.\n")
foreach(name IN LISTS names)
    string(APPEND text "\"${name}\",\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${text}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
file(REMOVE "${probe}")
