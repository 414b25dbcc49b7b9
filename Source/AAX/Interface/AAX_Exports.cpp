/*
 * Exports the module's entry points to a host. ACFRegisterPlugin runs the module's description
 * over the host's collection and returns the plug-in definition the collection holds once it has
 * been filled. The component and class-factory exports clear their out-pointer and offer nothing,
 * and the lifetime exports always succeed.
 */
#include "AAX_Exports.h"

#include <exception>

AAX_Result ACFRegisterPlugin (AAX_IHostCollection* hostCollection, void** plugInDefinition)
{
    // Without a place to write, nothing can be cleared. Once it is cleared below, every later
    // failure leaves the definition null.
    if (plugInDefinition == nullptr)
        return AAX_ERROR_NO_OBJECT;

    *plugInDefinition = nullptr;

    if (hostCollection == nullptr)
        return AAX_ERROR_NO_OBJECT;

    // The description sees only the collection's own operations, and no exception may
    // cross into a host that knows nothing of C++.
    AAX_Result result = AAX_ERROR_DESCRIPTION_FAILED;

    try
    {
        result = AAX_DescribeEffects (*static_cast<AAX_ICollection*> (hostCollection));
    }
    catch (...)
    {
        result = AAX_ERROR_DESCRIPTION_FAILED;
    }

    // The definition is taken only after a description that reported success. A failed or throwing
    // description leaves it null.
    if (result == AAX_SUCCESS)
        *plugInDefinition = hostCollection->GetPlugInDefinition();

    return result;
}

AAX_Result ACFRegisterComponent (void*, uint32_t, void** componentDefinition)
{
    if (componentDefinition != nullptr)
        *componentDefinition = nullptr;

    return AAX_ERROR_NOT_OFFERED;
}

AAX_Result ACFGetClassFactory (void*, const AAX_Feature_UID*, void** factory)
{
    if (factory != nullptr)
        *factory = nullptr;

    return AAX_ERROR_NOT_OFFERED;
}

AAX_Result ACFCanUnloadNow (void*) { return AAX_SUCCESS; }
AAX_Result ACFStartup (void*) { return AAX_SUCCESS; }
AAX_Result ACFShutdown (void*) { return AAX_SUCCESS; }

AAX_Result ACFGetSDKVersion (uint64_t* version)
{
    if (version == nullptr)
        return AAX_ERROR_NO_OBJECT;

    *version = AAX_InterfaceVersion;
    return AAX_SUCCESS;
}
