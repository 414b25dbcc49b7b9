# The `bench` target: processBlock timed beside TAP AutoPanner (a LADSPA auto-panner
# from Debian's tap-plugins, installed by scripts/setup.sh) and beside the built VST3
# bundle, which it loads through JUCE's VST3 hosting. The program compiles the plug-in's
# sources itself, because the hosting needs JUCE built with JUCE_PLUGINHOST_VST3.
# Not built by default and not a test: `cmake --build build --target bench`, then run
# build/bench/bench (a Release build gives the meaningful figures).
if(NOT WENDREL_SANITIZER)
    juce_add_console_app(bench PRODUCT_NAME "Wendrel Benchmark")
    set_target_properties(bench PROPERTIES
        EXCLUDE_FROM_ALL TRUE
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench
        OUTPUT_NAME bench)
    target_sources(bench PRIVATE bench/ProcessBlockBenchmark.cpp ${WENDREL_SOURCES})
    wendrel_enable_warnings(bench/ProcessBlockBenchmark.cpp)
    target_include_directories(bench PRIVATE ${WENDREL_INCLUDE_DIRECTORIES} ${CMAKE_SOURCE_DIR}/tests/common)
    target_compile_definitions(bench PRIVATE
        ${WENDREL_COMPILE_DEFINITIONS}
        JUCE_PLUGINHOST_VST3=1
        "WENDREL_VST3_BUNDLE_PATH=\"${WENDREL_VST3_BUNDLE}\"")
    target_link_libraries(bench PRIVATE
        WendrelBinaryData
        ${WENDREL_JUCE_MODULES}
        PkgConfig::WENDREL_CODECS
        juce::juce_recommended_config_flags
        ${CMAKE_DL_LIBS})
    add_dependencies(bench Wendrel_VST3)
endif()

# The `editor_cost` tool: what the built editor costs in a real window, hosted through
# JUCE's VST3 hosting. Not built by default; bench/run-editor-cost.sh runs it on Xvfb.
if(NOT WENDREL_SANITIZER)
    juce_add_console_app(editor_cost PRODUCT_NAME "Wendrel Editor Cost")
    set_target_properties(editor_cost PROPERTIES EXCLUDE_FROM_ALL TRUE)
    target_sources(editor_cost PRIVATE bench/EditorCostTool.cpp)
    target_include_directories(editor_cost PRIVATE ${CMAKE_SOURCE_DIR}/tools/hosting)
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
