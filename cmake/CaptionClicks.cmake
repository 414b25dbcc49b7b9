# The `caption_clicks` tool: clicks a caption of the built bundle's editor in a real window
# and counts the clicks that opened its field. Not built by default and not a test;
# tools/clicks/caption-clicks.sh runs it on Xvfb.
if(NOT WENDREL_SANITIZER)
    juce_add_console_app(caption_clicks PRODUCT_NAME "Wendrel Caption Clicks")
    set_target_properties(caption_clicks PROPERTIES EXCLUDE_FROM_ALL TRUE)
    target_sources(caption_clicks PRIVATE tools/clicks/CaptionClickHost.cpp)
    target_include_directories(caption_clicks PRIVATE ${CMAKE_SOURCE_DIR}/tools/hosting)
    wendrel_enable_warnings(tools/clicks/CaptionClickHost.cpp)
    target_compile_definitions(caption_clicks PRIVATE
        JUCE_PLUGINHOST_VST3=1
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0)
    target_link_libraries(caption_clicks PRIVATE
        juce::juce_audio_utils
        juce::juce_audio_processors
        PkgConfig::WENDREL_CODECS
        X11
        juce::juce_recommended_config_flags)
    add_dependencies(caption_clicks Wendrel_VST3)
endif()
