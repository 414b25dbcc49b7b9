# The skin renderer: draws "Resources/Wendrel Skin.png". Not part of the default build;
# run it by hand after changing the artwork:
#   cmake --build build --target WendrelSkinRenderer
#   build/WendrelSkinRenderer_artefacts/Release/WendrelSkinRenderer "Resources/Wendrel Skin.png"
set(WENDREL_SKIN_RENDERER_SOURCES
    ${CMAKE_SOURCE_DIR}/tools/SkinRenderer/Main.cpp
    ${CMAKE_SOURCE_DIR}/tools/SkinRenderer/SkinPainter.cpp
    ${CMAKE_SOURCE_DIR}/tools/SkinRenderer/SkinShapes.cpp
    ${CMAKE_SOURCE_DIR}/tools/SkinRenderer/BrushedTexture.cpp
    ${CMAKE_SOURCE_DIR}/tools/SkinRenderer/ControlsPreview.cpp)

juce_add_console_app(WendrelSkinRenderer PRODUCT_NAME "WendrelSkinRenderer")
set_target_properties(WendrelSkinRenderer PROPERTIES EXCLUDE_FROM_ALL TRUE)

target_sources(WendrelSkinRenderer PRIVATE ${WENDREL_SKIN_RENDERER_SOURCES})
target_include_directories(WendrelSkinRenderer PRIVATE ${CMAKE_SOURCE_DIR}/Source/Editor)
wendrel_enable_warnings(${WENDREL_SKIN_RENDERER_SOURCES})

target_compile_definitions(WendrelSkinRenderer PRIVATE
    JUCE_USE_CURL=0
    JUCE_WEB_BROWSER=0
    WENDREL_RESOURCES_DIR="${CMAKE_SOURCE_DIR}/Resources")

target_link_libraries(WendrelSkinRenderer PRIVATE
    juce::juce_graphics
    juce::juce_events
    juce::juce_recommended_config_flags)
