# Editor tests: headless, against the plug-in's shared code. The rendered pictures go
# to editor-pictures/ in the build folder for a person to look at.
wendrel_add_test_executable(wendrel_editor_tests
    tests/TestMain.cpp
    tests/editor/EditorLayoutTests.cpp
    tests/editor/EditorFontTests.cpp
    tests/editor/EditorLookAndFeelTests.cpp
    tests/editor/EditorTimerTests.cpp
    tests/editor/ScaledSkinTests.cpp
    tests/editor/EditorRenderTests.cpp
    tests/editor/PassLineTests.cpp)

target_include_directories(wendrel_editor_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/editor)
target_compile_definitions(wendrel_editor_tests PRIVATE
    WENDREL_RESOURCES_DIR="${CMAKE_SOURCE_DIR}/Resources"
    WENDREL_EDITOR_PICTURES_DIR="${CMAKE_BINARY_DIR}/editor-pictures")

gtest_discover_tests(wendrel_editor_tests DISCOVERY_TIMEOUT 60)
