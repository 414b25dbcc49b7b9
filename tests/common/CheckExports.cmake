# Fails unless the module's dynamic symbol table defines exactly the expected entry points.
# Run as: cmake -DNM=<nm> -DMODULE=<module> "-DEXPECTED=<name;name;...>" -P CheckExports.cmake
execute_process(COMMAND "${NM}" -D --defined-only "${MODULE}"
                OUTPUT_VARIABLE symbols RESULT_VARIABLE result)

if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${MODULE}")
endif()

string(REGEX MATCHALL "[^ \n]+\n" names "${symbols}")
list(TRANSFORM names STRIP)
list(SORT names)

set(expected ${EXPECTED})
list(SORT expected)

if(NOT names STREQUAL expected)
    message(FATAL_ERROR "The module exports:\n  ${names}\nbut should export only:\n  ${expected}")
endif()
