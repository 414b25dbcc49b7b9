# The AAX module: the plug-in's AAX description on our own AAX interface layer (the vendor's
# SDK is not available here), linked with the shared code that the VST3 module is built from.

# The plug-in's identity is the VST3 build's; the AAX-only settings are set here.
get_target_property(WENDREL_AAX_NAME Wendrel JUCE_PLUGIN_NAME)
get_target_property(WENDREL_AAX_DESCRIPTION Wendrel JUCE_DESCRIPTION)
get_target_property(WENDREL_AAX_MANUFACTURER Wendrel JUCE_COMPANY_NAME)
get_target_property(WENDREL_AAX_VERSION Wendrel JUCE_VERSION)
get_target_property(WENDREL_AAX_MANUFACTURER_CODE Wendrel JUCE_PLUGIN_MANUFACTURER_CODE)
get_target_property(WENDREL_AAX_PRODUCT_CODE Wendrel JUCE_PLUGIN_CODE)

set(WENDREL_AAX_EFFECT_IDENTIFIER "com.Tremmik.Wendrel")
set(WENDREL_AAX_CATEGORY 0x2000)
set(WENDREL_AAX_CAN_BYPASS 1)
set(WENDREL_AAX_CAN_MULTI_MONO 1)

# "major.minor.patch" as major * 65536 + minor * 256 + patch.
string(REPLACE "." ";" wendrel_aax_version_parts "${WENDREL_AAX_VERSION}")
list(GET wendrel_aax_version_parts 0 wendrel_aax_major)
list(GET wendrel_aax_version_parts 1 wendrel_aax_minor)
list(GET wendrel_aax_version_parts 2 wendrel_aax_patch)
math(EXPR WENDREL_AAX_VERSION_CODE "(${wendrel_aax_major} << 16) + (${wendrel_aax_minor} << 8) + ${wendrel_aax_patch}"
     OUTPUT_FORMAT HEXADECIMAL)

# A four-character code as a 32-bit value, first character in the top byte.
string(HEX "${WENDREL_AAX_MANUFACTURER_CODE}" wendrel_aax_manufacturer_hex)
string(HEX "${WENDREL_AAX_PRODUCT_CODE}" wendrel_aax_product_hex)

set(WENDREL_AAX_SOURCES
    ${CMAKE_SOURCE_DIR}/Source/AAX/Interface/AAX_Exports.cpp
    ${CMAKE_SOURCE_DIR}/Source/AAX/AAXChannelSets.cpp
    ${CMAKE_SOURCE_DIR}/Source/AAX/AAXDescription.cpp
    ${CMAKE_SOURCE_DIR}/Source/AAX/AAXInstance.cpp)

# Compiled against the shared code's JUCE configuration, but without its JucePlugin_* settings:
# those describe the VST3 build and must not stand in for the AAX settings below.
add_library(Wendrel_AAXDescription OBJECT ${WENDREL_AAX_SOURCES})
set_target_properties(Wendrel_AAXDescription PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
target_include_directories(Wendrel_AAXDescription PUBLIC
    ${CMAKE_SOURCE_DIR}/Source
    $<TARGET_PROPERTY:Wendrel,INCLUDE_DIRECTORIES>)
target_compile_definitions(Wendrel_AAXDescription
    PRIVATE
        "$<FILTER:$<TARGET_PROPERTY:Wendrel,COMPILE_DEFINITIONS>,EXCLUDE,^(JucePlugin_|JUCE_STANDALONE_APPLICATION=|JUCE_SHARED_CODE=)>"
        JUCE_STANDALONE_APPLICATION=0
    PUBLIC
        WendrelAAX_EffectIdentifier="${WENDREL_AAX_EFFECT_IDENTIFIER}"
        WendrelAAX_ManufacturerName="${WENDREL_AAX_MANUFACTURER}"
        WendrelAAX_Description="${WENDREL_AAX_DESCRIPTION}"
        WendrelAAX_Name="${WENDREL_AAX_NAME}"
        WendrelAAX_VersionCode=${WENDREL_AAX_VERSION_CODE}
        WendrelAAX_Category=${WENDREL_AAX_CATEGORY}
        WendrelAAX_ManufacturerCode=0x${wendrel_aax_manufacturer_hex}
        WendrelAAX_ProductCode=0x${wendrel_aax_product_hex}
        WendrelAAX_CanBypass=${WENDREL_AAX_CAN_BYPASS}
        WendrelAAX_CanMultiMono=${WENDREL_AAX_CAN_MULTI_MONO})
target_compile_options(Wendrel_AAXDescription PRIVATE ${WENDREL_WARNING_FLAGS})
target_link_libraries(Wendrel_AAXDescription PRIVATE juce::juce_recommended_config_flags)

# The module: a shared library in a bundle folder laid out like an AAX plug-in, exporting
# nothing but the registration entry points.
set(WENDREL_AAX_BUNDLE "${CMAKE_BINARY_DIR}/Wendrel_artefacts/$<CONFIG>/AAX/${WENDREL_AAX_NAME}.aaxplugin")
set(WENDREL_AAX_EXPORTS_MAP ${CMAKE_SOURCE_DIR}/Source/AAX/Interface/AAX_Exports.map)

add_library(Wendrel_AAX MODULE)
target_link_libraries(Wendrel_AAX PRIVATE Wendrel_AAXDescription Wendrel)
target_link_options(Wendrel_AAX PRIVATE
    "LINKER:--version-script=${WENDREL_AAX_EXPORTS_MAP}"
    "LINKER:--no-undefined")
set_target_properties(Wendrel_AAX PROPERTIES
    OUTPUT_NAME "${WENDREL_AAX_NAME}"
    PREFIX ""
    SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY "${WENDREL_AAX_BUNDLE}/Contents/${CMAKE_SYSTEM_PROCESSOR}-linux"
    LINK_DEPENDS ${WENDREL_AAX_EXPORTS_MAP})
