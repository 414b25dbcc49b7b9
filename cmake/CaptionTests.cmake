# Caption behaviour tests: the editor in a headless window of its own, driven through
# JUCE's mouse sources, keyboard focus and label editors as a user would drive it.
wendrel_add_test_executable(wendrel_caption_tests
    tests/TestMain.cpp
    tests/captions/ValueTextTests.cpp
    tests/captions/SliderCaptionTests.cpp
    tests/captions/TypedValueTests.cpp)

target_include_directories(wendrel_caption_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/editor)

# The test window's peer has no native window; kept away from any X display a desktop
# session offers, which would be asked to set a cursor on it.
gtest_discover_tests(wendrel_caption_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "DISPLAY=:none")
