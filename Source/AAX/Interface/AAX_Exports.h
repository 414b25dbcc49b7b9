#pragma once

// The module's exports. ACFRegisterPlugin wraps the host's collection and runs the module's
// description, AAX_DescribeEffects, which the module defines; the other exports carry
// nothing of the plug-in.

#include "AAX_Description.h"

// What a host passes to ACFRegisterPlugin: the collection that the description fills, and the
// plug-in definition that the collection holds once it has been filled.
class AAX_IHostCollection : public AAX_ICollection
{
public:
    virtual void* GetPlugInDefinition() = 0;
};

// Defined by the module: describes its effects into the collection.
AAX_Result AAX_DescribeEffects (AAX_ICollection& collection);

#define AAX_EXPORT __attribute__ ((visibility ("default")))

extern "C"
{
    // On success *plugInDefinition is the collection's plug-in definition; on failure it is null.
    AAX_EXPORT AAX_Result ACFRegisterPlugin (AAX_IHostCollection* hostCollection, void** plugInDefinition);
    AAX_EXPORT AAX_Result ACFRegisterComponent (void* host, uint32_t index, void** componentDefinition);
    AAX_EXPORT AAX_Result ACFGetClassFactory (void* host, const AAX_Feature_UID* classId, void** factory);
    AAX_EXPORT AAX_Result ACFCanUnloadNow (void* host);
    AAX_EXPORT AAX_Result ACFStartup (void* host);
    AAX_EXPORT AAX_Result ACFShutdown (void* host);
    AAX_EXPORT AAX_Result ACFGetSDKVersion (uint64_t* version);
}

// Signature of ACFRegisterPlugin, for hosts that look it up by name.
using AAX_RegisterPluginProc = AAX_Result (*) (AAX_IHostCollection*, void**);
