# Stress tests against the shared code: threads running together (the
# ThreadSanitizer build's subject), the editor's life cycle (the AddressSanitizer
# build's) and the processor against a plain reference of its signal path.
wendrel_add_test_executable(wendrel_stress_tests
    tests/TestMain.cpp
    tests/ThreadSafetyTests.cpp
    tests/EditorLifecycleTests.cpp
    tests/BitExactnessTests.cpp
    tests/RandomisedBitExactnessTests.cpp)

gtest_discover_tests(wendrel_stress_tests DISCOVERY_TIMEOUT 60)

# The bit-exactness tests again with the narrower versions of the signal-path kernels,
# which a machine with wider vectors would never run otherwise.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
    foreach(kernels avx2 baseline)
        gtest_discover_tests(wendrel_stress_tests
            TEST_PREFIX "${kernels}/"
            TEST_FILTER "*BitExactness*"
            PROPERTIES ENVIRONMENT "WENDREL_KERNELS=${kernels}"
            DISCOVERY_TIMEOUT 60)
    endforeach()
endif()

# The stress host test joins the other host tests: the same program, loading the
# built bundle through JUCE's VST3 hosting.
target_sources(wendrel_host_tests PRIVATE tests/host/HostStressTests.cpp)
wendrel_enable_warnings(tests/host/HostStressTests.cpp)

# ardour's scanner is not instrumented and cannot load an instrumented bundle.
if(WENDREL_SANITIZER AND TEST ardour_vst3_scanner)
    set_tests_properties(ardour_vst3_scanner PROPERTIES DISABLED TRUE)
endif()
