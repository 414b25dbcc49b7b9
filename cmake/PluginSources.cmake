# The plug-in's own sources, shared by every format's build: the processor and its
# engine, and the editor, each in a folder of its own.
set(WENDREL_SOURCES
    ${CMAKE_SOURCE_DIR}/Source/Processor/GainStages.cpp
    ${CMAKE_SOURCE_DIR}/Source/Processor/PassKernels.cpp
    ${CMAKE_SOURCE_DIR}/Source/Processor/KernelChoice.cpp
    ${CMAKE_SOURCE_DIR}/Source/Processor/Parameters.cpp
    ${CMAKE_SOURCE_DIR}/Source/Processor/PassByEngine.cpp
    ${CMAKE_SOURCE_DIR}/Source/Processor/PluginProcessor.cpp
    ${CMAKE_SOURCE_DIR}/Source/Processor/EngineSettings.cpp
    ${CMAKE_SOURCE_DIR}/Source/Processor/SavedState.cpp
    ${CMAKE_SOURCE_DIR}/Source/Processor/RestoreGuard.cpp
    ${CMAKE_SOURCE_DIR}/Source/Editor/PluginEditor.cpp
    ${CMAKE_SOURCE_DIR}/Source/Editor/EditorControls.cpp
    ${CMAKE_SOURCE_DIR}/Source/Editor/CaptionHandlers.cpp
    ${CMAKE_SOURCE_DIR}/Source/Editor/CaptionLabel.cpp
    ${CMAKE_SOURCE_DIR}/Source/Editor/CaptionField.cpp
    ${CMAKE_SOURCE_DIR}/Source/Editor/FieldFocusAfterClick.cpp
    ${CMAKE_SOURCE_DIR}/Source/Editor/WindowFocus.cpp
    ${CMAKE_SOURCE_DIR}/Source/Editor/ValueTexts.cpp
    ${CMAKE_SOURCE_DIR}/Source/Editor/EditorLookAndFeels.cpp
    ${CMAKE_SOURCE_DIR}/Source/Editor/PassLine.cpp
    ${CMAKE_SOURCE_DIR}/Source/Editor/RepaintTimer.cpp
    ${CMAKE_SOURCE_DIR}/Source/Editor/PeerOnScreen.cpp
    ${CMAKE_SOURCE_DIR}/Source/Editor/QueuedXEvents.cpp
    ${CMAKE_SOURCE_DIR}/Source/Editor/ScaledSkin.cpp
    ${CMAKE_SOURCE_DIR}/Source/Editor/PassLineRepaints.cpp)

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

# Every target that builds against the plug-in's code finds its headers by name alone.
set(WENDREL_INCLUDE_DIRECTORIES
    ${CMAKE_SOURCE_DIR}/Source
    ${CMAKE_SOURCE_DIR}/Source/Processor
    ${CMAKE_SOURCE_DIR}/Source/Editor)
