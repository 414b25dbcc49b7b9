# Tests of the saved state (unit level) and of the built VST3 module as hosts see it.

wendrel_add_test_executable(wendrel_state_tests
    tests/TestMain.cpp
    tests/state/StateFormatTests.cpp
    tests/state/StateRestoreTests.cpp
    tests/state/StateFuzzTests.cpp)

gtest_discover_tests(wendrel_state_tests DISCOVERY_TIMEOUT 60)
