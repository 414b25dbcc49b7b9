# The `bench` target: Google Benchmark of processBlock against a plain gain loop.
# Not built by default and not a test: `cmake --build build --target bench`, then
# run build/bench/bench (a Release build gives the meaningful figures).
find_package(benchmark CONFIG QUIET)

if(benchmark_FOUND AND NOT WENDREL_SANITIZER)
    add_executable(bench EXCLUDE_FROM_ALL bench/ProcessBlockBenchmark.cpp)
    set_target_properties(bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_include_directories(bench PRIVATE
        ${CMAKE_SOURCE_DIR}/Source
        ${CMAKE_SOURCE_DIR}/tests
        $<TARGET_PROPERTY:Wendrel,INCLUDE_DIRECTORIES>)
    target_compile_definitions(bench PRIVATE $<TARGET_PROPERTY:Wendrel,COMPILE_DEFINITIONS>)
    target_compile_options(bench PRIVATE ${WENDREL_WARNING_FLAGS})
    target_link_libraries(bench PRIVATE Wendrel benchmark::benchmark)
endif()

# The `editor_cost` tool: what the built editor costs in a real window, hosted through
# JUCE's VST3 hosting. Not built by default; bench/run-editor-cost.sh runs it on Xvfb.
if(NOT WENDREL_SANITIZER)
    juce_add_console_app(editor_cost PRODUCT_NAME "Wendrel Editor Cost")
    set_target_properties(editor_cost PROPERTIES EXCLUDE_FROM_ALL TRUE)
    target_sources(editor_cost PRIVATE bench/EditorCostTool.cpp)
    wendrel_enable_warnings(bench/EditorCostTool.cpp)
    target_compile_definitions(editor_cost PRIVATE
        JUCE_PLUGINHOST_VST3=1
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0)
    target_link_libraries(editor_cost PRIVATE
        juce::juce_audio_utils
        juce::juce_audio_processors
        PkgConfig::WENDREL_CODECS
        X11
        juce::juce_recommended_config_flags)
endif()
