# Fails unless the module's dynamic symbol table defines exactly the registration entry points.
# Run as: cmake -DNM=<nm> -DMODULE=<module> -P CheckExports.cmake
execute_process(COMMAND "${NM}" -D --defined-only "${MODULE}"
                OUTPUT_VARIABLE symbols RESULT_VARIABLE result)

if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${MODULE}")
endif()

string(REGEX MATCHALL "[^ \n]+\n" names "${symbols}")
list(TRANSFORM names STRIP)
list(SORT names)

set(expected ACFCanUnloadNow ACFGetClassFactory ACFGetSDKVersion ACFRegisterComponent ACFRegisterPlugin
             ACFShutdown ACFStartup)

if(NOT names STREQUAL expected)
    message(FATAL_ERROR "The module exports:\n  ${names}\nbut should export only:\n  ${expected}")
endif()
