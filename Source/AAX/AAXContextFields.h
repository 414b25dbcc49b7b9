#pragma once

#include "Interface/AAX_Types.h"

// The fields of a component's processing context, by index. The description registers them;
// the native processing procedure reads the host's pointers from them.
namespace AAXContextFields
{
    enum : AAX_CFieldIndex
    {
        audioIn = 0,
        audioOut = 1,
        bufferLength = 2,
        bypass = 3,    // data input port: the host's bypass state as a 32-bit value
        midiIn = 4,
        midiOut = 5,
        instance = 6,  // private: the JuceAAX_Processor behind the context
        prepared = 7,  // private: 32-bit flag, non-zero once the instance is prepared
        meters = 8,
        sideChain = 9
    };
}
