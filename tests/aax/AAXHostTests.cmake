# Host tests of the built AAX module: a recording host loads it, registers it and runs instances
# through what it registered, against the plug-in's own processor.
wendrel_add_test_executable(wendrel_aax_host_tests
    ${CMAKE_SOURCE_DIR}/tests/TestMain.cpp
    ${CMAKE_SOURCE_DIR}/tests/aax/AAXRegistrationTests.cpp
    ${CMAKE_SOURCE_DIR}/tests/aax/AAXInstanceTests.cpp
    ${CMAKE_SOURCE_DIR}/tests/aax/AAXDescriptionTests.cpp)

target_compile_definitions(wendrel_aax_host_tests PRIVATE WENDREL_AAX_MODULE_PATH="$<TARGET_FILE:Wendrel_AAX>")
# The description is also linked in, to run it in-process against processors made for the purpose.
target_link_libraries(wendrel_aax_host_tests PRIVATE Wendrel_AAXDescription ${CMAKE_DL_LIBS})
add_dependencies(wendrel_aax_host_tests Wendrel_AAX)

gtest_discover_tests(wendrel_aax_host_tests DISCOVERY_TIMEOUT 60)

add_test(NAME AAXModule.ExportsExactlyTheRegistrationEntryPoints
         COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DMODULE=$<TARGET_FILE:Wendrel_AAX>
                 "-DEXPECTED=ACFRegisterPlugin\;ACFRegisterComponent\;ACFGetClassFactory\;ACFCanUnloadNow\;ACFStartup\;ACFShutdown\;ACFGetSDKVersion"
                 -P ${CMAKE_SOURCE_DIR}/tests/CheckExports.cmake)
