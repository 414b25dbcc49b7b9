# Tests of the saved state (unit level) and of the built VST3 module as hosts see it.

wendrel_add_test_executable(wendrel_state_tests
    tests/TestMain.cpp
    tests/state/StateFormatTests.cpp
    tests/state/StateRestoreTests.cpp
    tests/state/StateFuzzTests.cpp
    tests/state/StateConcurrencyTests.cpp)

gtest_discover_tests(wendrel_state_tests DISCOVERY_TIMEOUT 60)

# The host tests: JUCE's own VST3 hosting loads the built bundle by path.
# tests/host/PluginHost.h loads the plug-in and drives it; further host tests
# (a stress test, say) add their sources to this list.
set(WENDREL_HOST_TEST_SOURCES
    tests/host/HostMain.cpp
    tests/host/HostScanTests.cpp
    tests/host/HostAudioTests.cpp
    tests/host/HostStateTests.cpp)

juce_add_console_app(wendrel_host_tests PRODUCT_NAME "Wendrel Host Tests")
target_sources(wendrel_host_tests PRIVATE ${WENDREL_HOST_TEST_SOURCES})
wendrel_enable_warnings(${WENDREL_HOST_TEST_SOURCES})

target_compile_definitions(wendrel_host_tests PRIVATE
    JUCE_PLUGINHOST_VST3=1
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    "WENDREL_VST3_BUNDLE_PATH=\"${WENDREL_VST3_BUNDLE}\"")

target_link_libraries(wendrel_host_tests PRIVATE
    juce::juce_audio_utils
    juce::juce_audio_processors
    PkgConfig::WENDREL_CODECS
    GTest::gtest
    juce::juce_recommended_config_flags)

add_dependencies(wendrel_host_tests Wendrel_VST3)

gtest_discover_tests(wendrel_host_tests DISCOVERY_TIMEOUT 60)

# The module read through the VST3 interfaces alone, with the SDK headers that JUCE bundles.
set(WENDREL_VST3_SDK "${JUCE_MODULES_DIR}/juce_audio_processors/format_types/VST3_SDK")
set(WENDREL_VST3_SDK_SOURCES
    ${WENDREL_VST3_SDK}/pluginterfaces/base/funknown.cpp
    ${WENDREL_VST3_SDK}/pluginterfaces/base/coreiids.cpp
    ${WENDREL_VST3_SDK}/public.sdk/source/vst/vstinitiids.cpp)

add_executable(wendrel_vst3_module_tests tests/host/Vst3ModuleTests.cpp ${WENDREL_VST3_SDK_SOURCES})
target_include_directories(wendrel_vst3_module_tests SYSTEM PRIVATE ${WENDREL_VST3_SDK})
target_compile_definitions(wendrel_vst3_module_tests PRIVATE
    RELEASE=1
    "WENDREL_VST3_BUNDLE_PATH=\"${WENDREL_VST3_BUNDLE}\"")
wendrel_enable_warnings(tests/host/Vst3ModuleTests.cpp)
target_link_libraries(wendrel_vst3_module_tests PRIVATE GTest::gtest_main ${CMAKE_DL_LIBS})
add_dependencies(wendrel_vst3_module_tests Wendrel_VST3)

gtest_discover_tests(wendrel_vst3_module_tests DISCOVERY_TIMEOUT 60)

add_test(NAME VST3Module.ExportsExactlyTheEntryPoints
         COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DMODULE=$<TARGET_FILE:Wendrel_VST3>
                 "-DEXPECTED=GetPluginFactory\;ModuleEntry\;ModuleExit"
                 -P ${CMAKE_SOURCE_DIR}/tests/CheckExports.cmake)

# A third-party host: ardour's headless scanner (Debian package ardour) on the bundle.
find_program(WENDREL_ARDOUR_VST3_SCANNER ardour-vst3-scanner
    PATHS /usr/lib/ardour7 /usr/lib/ardour8
    NO_DEFAULT_PATH)

if(NOT WENDREL_ARDOUR_VST3_SCANNER)
    set(WENDREL_ARDOUR_VST3_SCANNER /usr/lib/ardour7/ardour-vst3-scanner)
endif()

add_test(NAME ardour_vst3_scanner
    COMMAND ${CMAKE_COMMAND}
        -DSCANNER=${WENDREL_ARDOUR_VST3_SCANNER}
        -DBUNDLE=${WENDREL_VST3_BUNDLE}
        -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/ardour-scan
        -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/host/ArdourScan.cmake)
