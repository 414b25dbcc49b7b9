# Stress tests: threads running together (the ThreadSanitizer build's subject) and
# the editor's life cycle (the AddressSanitizer build's), both against the shared code.
wendrel_add_test_executable(wendrel_stress_tests
    tests/TestMain.cpp
    tests/ThreadSafetyTests.cpp
    tests/EditorLifecycleTests.cpp)

gtest_discover_tests(wendrel_stress_tests DISCOVERY_TIMEOUT 60)
