#pragma once

#include <cstdint>

// The AAX build's settings, handed in by cmake/PluginAAX.cmake. They are read here and
// nowhere else, so that no setting of another format's build can stand in for them.
#if ! (defined (WendrelAAX_EffectIdentifier) && defined (WendrelAAX_ManufacturerName)                  \
       && defined (WendrelAAX_Description) && defined (WendrelAAX_Name) && defined (WendrelAAX_VersionCode) \
       && defined (WendrelAAX_Category) && defined (WendrelAAX_ManufacturerCode)                         \
       && defined (WendrelAAX_ProductCode) && defined (WendrelAAX_CanBypass)                             \
       && defined (WendrelAAX_CanMultiMono))
 #error "The AAX description is built only by cmake/PluginAAX.cmake, which supplies its settings"
#endif

// The shared code's JucePlugin_* settings describe the VST3 build (its AAX category, for one, is 0).
#if defined (JucePlugin_Name) || defined (JucePlugin_AAXCategory) || defined (JucePlugin_Build_VST3)
 #error "The AAX description must be compiled without the VST3 build's JucePlugin_* settings"
#endif

namespace AAXSettings
{
    inline constexpr const char* effectIdentifier = WendrelAAX_EffectIdentifier;
    inline constexpr const char* manufacturerName = WendrelAAX_ManufacturerName;
    inline constexpr const char* description = WendrelAAX_Description;
    inline constexpr const char* name = WendrelAAX_Name;
    inline constexpr uint32_t versionCode = WendrelAAX_VersionCode;
    inline constexpr uint32_t category = WendrelAAX_Category;
    inline constexpr int32_t manufacturerCode = (int32_t) WendrelAAX_ManufacturerCode;
    inline constexpr int32_t productCode = (int32_t) WendrelAAX_ProductCode;
    inline constexpr bool canBypass = WendrelAAX_CanBypass;
    inline constexpr bool canMultiMono = WendrelAAX_CanMultiMono;
}
