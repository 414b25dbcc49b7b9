# The fonts (fetched by scripts/setup.sh) and the skin, compiled into every module as
# BinaryData. Hidden and position-independent so the symbols stay inside the module.
juce_add_binary_data(WendrelBinaryData
    HEADER_NAME BinaryData.h
    NAMESPACE BinaryData
    SOURCES
        "${CMAKE_SOURCE_DIR}/Resources/DMSans-Regular.ttf"
        "${CMAKE_SOURCE_DIR}/Resources/DMSans-Bold.ttf"
        "${CMAKE_SOURCE_DIR}/Resources/Wendrel Skin.png")

set_target_properties(WendrelBinaryData PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)

target_link_libraries(Wendrel PRIVATE WendrelBinaryData)
