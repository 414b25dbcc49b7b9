# Caption behaviour tests: the editor in a headless window of its own, driven through
# JUCE's mouse sources, keyboard focus and label editors as a user would drive it.
wendrel_add_test_executable(wendrel_caption_tests
    tests/TestMain.cpp
    tests/captions/ValueTextTests.cpp
    tests/captions/SliderCaptionTests.cpp
    tests/captions/TypedValueTests.cpp)

target_include_directories(wendrel_caption_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/editor)

gtest_discover_tests(wendrel_caption_tests DISCOVERY_TIMEOUT 60)
