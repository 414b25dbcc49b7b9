# The plug-in's own sources, shared by every format's build.
set(WENDREL_SOURCES
    ${CMAKE_SOURCE_DIR}/Source/GainStages.cpp
    ${CMAKE_SOURCE_DIR}/Source/PassKernels.cpp
    ${CMAKE_SOURCE_DIR}/Source/Parameters.cpp
    ${CMAKE_SOURCE_DIR}/Source/PassByEngine.cpp
    ${CMAKE_SOURCE_DIR}/Source/PluginProcessor.cpp
    ${CMAKE_SOURCE_DIR}/Source/SavedState.cpp
    ${CMAKE_SOURCE_DIR}/Source/RestoreGuard.cpp
    ${CMAKE_SOURCE_DIR}/Source/PluginEditor.cpp
    ${CMAKE_SOURCE_DIR}/Source/EditorControls.cpp
    ${CMAKE_SOURCE_DIR}/Source/EditorCaptionHandlers.cpp
    ${CMAKE_SOURCE_DIR}/Source/EditorValueTexts.cpp
    ${CMAKE_SOURCE_DIR}/Source/EditorLookAndFeels.cpp
    ${CMAKE_SOURCE_DIR}/Source/PassLine.cpp
    ${CMAKE_SOURCE_DIR}/Source/RepaintTimer.cpp
    ${CMAKE_SOURCE_DIR}/Source/ScaledSkin.cpp
    ${CMAKE_SOURCE_DIR}/Source/PassLineRepaints.cpp)

# Settings every build of the plug-in shares, whatever the format.
set(WENDREL_COMPILE_DEFINITIONS
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_VST3_CAN_REPLACE_VST2=0)

set(WENDREL_JUCE_MODULES
    juce::juce_audio_utils
    juce::juce_audio_processors
    juce::juce_dsp
    juce::juce_gui_extra)
