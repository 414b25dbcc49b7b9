# Stress tests against the shared code: threads running together (the
# ThreadSanitizer build's subject), the editor's life cycle (the AddressSanitizer
# build's) and the processor against a plain reference of its signal path.
wendrel_add_test_executable(wendrel_stress_tests
    tests/TestMain.cpp
    tests/ThreadSafetyTests.cpp
    tests/EditorLifecycleTests.cpp
    tests/BitExactnessTests.cpp)

gtest_discover_tests(wendrel_stress_tests DISCOVERY_TIMEOUT 60)
