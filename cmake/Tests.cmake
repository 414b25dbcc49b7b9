# Unit tests (GoogleTest through CTest) and host tests of the built modules.
find_package(GTest REQUIRED)
include(GoogleTest)

# Tests compile against the plug-in's own configuration and link its shared code.
function(wendrel_add_test_executable name)
    add_executable(${name} ${ARGN})
    target_include_directories(${name} PRIVATE
        ${CMAKE_SOURCE_DIR}/Source
        ${CMAKE_SOURCE_DIR}/tests
        $<TARGET_PROPERTY:Wendrel,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:Wendrel,COMPILE_DEFINITIONS>)
    target_compile_options(${name} PRIVATE ${WENDREL_WARNING_FLAGS})
    target_link_libraries(${name} PRIVATE Wendrel GTest::gtest)
endfunction()

wendrel_add_test_executable(wendrel_unit_tests
    tests/TestMain.cpp
    tests/ProcessorTests.cpp
    tests/ParameterTests.cpp
    tests/PassByEngineTests.cpp)

# The allocation counter replaces malloc and operator new, which the sanitizers'
# own allocators must own; it runs in the normal build only.
if(NOT WENDREL_SANITIZER)
    target_sources(wendrel_unit_tests PRIVATE tests/AllocationTests.cpp)
endif()

gtest_discover_tests(wendrel_unit_tests DISCOVERY_TIMEOUT 60)
