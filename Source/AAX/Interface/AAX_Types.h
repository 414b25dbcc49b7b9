#pragma once

// Values that cross the AAX registration boundary. This layer stands in for the vendor's
// SDK, which is not available here: it holds only what our description and a host need.

#include <cstdint>

using AAX_Result = int32_t;
using AAX_CTypeID = uint32_t;
using AAX_CFieldIndex = int32_t;
using AAX_CPropertyValue = int32_t;

constexpr AAX_Result AAX_SUCCESS = 0;
// A call needed an object that it was not given (no effect descriptor, a null argument).
constexpr AAX_Result AAX_ERROR_NO_OBJECT = -20004;
// The module offers nothing through this call.
constexpr AAX_Result AAX_ERROR_NOT_OFFERED = -1;
// Something inside the description failed in a way it could not report itself.
constexpr AAX_Result AAX_ERROR_DESCRIPTION_FAILED = -2;

// The version of this interface layer, reported by ACFGetSDKVersion.
constexpr uint64_t AAX_InterfaceVersion = 1;

// A four-character code as a 32-bit value, first character in the top byte.
constexpr AAX_CTypeID AAX_FourCharCode (const char (&code)[5]) noexcept
{
    return (AAX_CTypeID (uint8_t (code[0])) << 24) | (AAX_CTypeID (uint8_t (code[1])) << 16)
         | (AAX_CTypeID (uint8_t (code[2])) << 8) | AAX_CTypeID (uint8_t (code[3]));
}

struct AAX_Feature_UID
{
    uint32_t data1;
    uint16_t data2, data3;
    uint8_t data4[8];
};

// Properties of a component, by numeric id.
enum class AAX_Property : int32_t
{
    manufacturerId = 11,
    productId = 12,
    plugInIdNative = 13,
    plugInIdAudioSuite = 14,
    inputStemFormat = 51,
    outputStemFormat = 52,
    canBypass = 60,
    sideChainInput = 116,     // 1 with a mono side-chain input
    hostDrawsControls = 151,  // 1 asks the host to draw its own controls: the plug-in has no editor
    canMultiMono = 304,
    setOnEveryComponent = 309 // its meaning is the host's; a component always carries 1
};

// A stem format holds a format number in its upper 16 bits and its channel count in the lower 16.
enum class AAX_StemFormat : uint32_t
{
    none = 0xFF9C0000,

    mono = (0u << 16) | 1,
    stereo = (1u << 16) | 2,
    lcr = (2u << 16) | 3,
    lcrs = (3u << 16) | 4,
    quad = (4u << 16) | 4,
    surround5_0 = (5u << 16) | 5,
    surround5_1 = (6u << 16) | 6,
    surround6_0 = (7u << 16) | 6,
    surround6_1 = (8u << 16) | 7,
    surround7_0 = (9u << 16) | 7,
    surround7_1 = (10u << 16) | 8,
    surround7_0Sdds = (11u << 16) | 7,
    surround7_1Sdds = (12u << 16) | 8,
    surround7_0_2 = (13u << 16) | 9,
    surround7_1_2 = (14u << 16) | 10,
    ambisonics1 = (15u << 16) | 4,
    ambisonics2 = (16u << 16) | 9,
    ambisonics3 = (17u << 16) | 16,
    surround5_0_2 = (18u << 16) | 7,
    surround5_1_2 = (19u << 16) | 8,
    surround5_0_4 = (20u << 16) | 9,
    surround5_1_4 = (21u << 16) | 10,
    surround7_0_4 = (22u << 16) | 11,
    surround7_1_4 = (23u << 16) | 12,
    surround7_0_6 = (24u << 16) | 13,
    surround7_1_6 = (25u << 16) | 14,
    surround9_0_4 = (26u << 16) | 13,
    surround9_1_4 = (27u << 16) | 14,
    surround9_0_6 = (28u << 16) | 15,
    surround9_1_6 = (29u << 16) | 16,
    ambisonics4 = (30u << 16) | 25,
    ambisonics5 = (31u << 16) | 36,
    ambisonics6 = (32u << 16) | 49,
    ambisonics7 = (33u << 16) | 64
};

constexpr int AAX_StemFormatChannelCount (AAX_StemFormat format) noexcept
{
    return int (uint32_t (format) & 0xFFFFu);
}

// Procedures registered on an effect, by id.
enum class AAX_ProcPtrID : int32_t
{
    createProcessor = 0, // makes an AAX_IPlugInInstance
    createGUI = 1        // makes an AAX_IPlugInView
};

enum class AAX_MIDINodeType : int32_t
{
    input = 0,
    output = 1
};

enum class AAX_ResourceType : int32_t
{
    pageTableFile = 1,
    pageTableSearchFolder = 2
};

// Port type of the data input port that carries the host's bypass state.
constexpr int32_t AAX_DataInPortType_Bypass = 1;
