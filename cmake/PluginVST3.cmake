# The VST3 module: JUCE's wrapper around the shared processor and editor. Its version
# is the project's.
include(PluginSources)

juce_add_plugin(Wendrel
    PRODUCT_NAME "Wendrel"
    COMPANY_NAME "Tremmik"
    COMPANY_WEBSITE "https://www.tremmik.com"
    COMPANY_EMAIL "support@tremmik.com"
    BUNDLE_ID "com.Tremmik.Wendrel"
    PLUGIN_MANUFACTURER_CODE Trmk
    PLUGIN_CODE Wnrl
    FORMATS VST3
    IS_SYNTH FALSE
    NEEDS_MIDI_INPUT FALSE
    NEEDS_MIDI_OUTPUT FALSE
    IS_MIDI_EFFECT FALSE
    EDITOR_WANTS_KEYBOARD_FOCUS FALSE
    VST3_CATEGORIES Fx
    COPY_PLUGIN_AFTER_BUILD FALSE)

target_sources(Wendrel PRIVATE ${WENDREL_SOURCES})
wendrel_enable_warnings(${WENDREL_SOURCES})

target_include_directories(Wendrel PUBLIC ${WENDREL_INCLUDE_DIRECTORIES})
target_compile_definitions(Wendrel PUBLIC ${WENDREL_COMPILE_DEFINITIONS})

target_link_libraries(Wendrel
    PRIVATE
        ${WENDREL_JUCE_MODULES}
        PkgConfig::WENDREL_CODECS
    PUBLIC
        juce::juce_recommended_config_flags)

set(WENDREL_VST3_BUNDLE
    "$<TARGET_GENEX_EVAL:Wendrel_VST3,$<TARGET_PROPERTY:Wendrel_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>")

# Only the module's entry points are visible to the host; template instances of the
# standard library would otherwise leak into the dynamic symbol table.
set(WENDREL_VST3_EXPORTS_MAP ${CMAKE_SOURCE_DIR}/cmake/VST3Exports.map)
target_link_options(Wendrel_VST3 PRIVATE "LINKER:--version-script=${WENDREL_VST3_EXPORTS_MAP}")
set_property(TARGET Wendrel_VST3 APPEND PROPERTY LINK_DEPENDS ${WENDREL_VST3_EXPORTS_MAP})
