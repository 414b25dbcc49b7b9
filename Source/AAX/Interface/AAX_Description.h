#pragma once

// The host's objects that a registration fills. The host implements them and owns every
// descriptor and property map it hands out; a module only calls these operations. Texts are
// valid only during the call that passes them.

#include "AAX_Instance.h"
#include "AAX_Types.h"

class AAX_IPropertyMap
{
public:
    virtual ~AAX_IPropertyMap() = default;

    virtual AAX_Result AddProperty (AAX_Property id, AAX_CPropertyValue value) = 0;
};

class AAX_IComponentDescriptor
{
public:
    virtual ~AAX_IComponentDescriptor() = default;

    // Each field names one entry of the processing context (see AAX_Instance.h for what the host puts there).
    virtual AAX_Result AddAudioIn (AAX_CFieldIndex field) = 0;
    virtual AAX_Result AddAudioOut (AAX_CFieldIndex field) = 0;
    virtual AAX_Result AddAudioBufferLength (AAX_CFieldIndex field) = 0;
    virtual AAX_Result AddDataInPort (AAX_CFieldIndex field, uint32_t sizeInBytes, int32_t portType) = 0;
    virtual AAX_Result AddMIDINode (AAX_CFieldIndex field, AAX_MIDINodeType type, const char* name, uint32_t channelMask) = 0;
    virtual AAX_Result AddPrivateData (AAX_CFieldIndex field, uint32_t sizeInBytes, uint32_t options) = 0;
    virtual AAX_Result AddMeters (AAX_CFieldIndex field, const AAX_CTypeID* meterIds, uint32_t numMeters) = 0;
    virtual AAX_Result AddSideChainIn (AAX_CFieldIndex field) = 0;
    virtual AAX_Result AddAuxOutputStem (AAX_StemFormat format, const char* name) = 0;

    virtual AAX_IPropertyMap* NewPropertyMap() = 0;
    virtual AAX_Result AddProcessProc_Native (AAX_NativeProcessProc procedure, AAX_IPropertyMap* properties) = 0;
};

class AAX_IEffectDescriptor
{
public:
    virtual ~AAX_IEffectDescriptor() = default;

    virtual AAX_Result AddName (const char* name) = 0;
    virtual AAX_Result AddCategory (uint32_t category) = 0;
    virtual AAX_Result AddResourceInfo (AAX_ResourceType type, const char* info) = 0;
    virtual AAX_Result AddMeterDescription (AAX_CTypeID meterId, const char* name) = 0;
    virtual AAX_Result AddProcPtr (AAX_CreationProc procedure, AAX_ProcPtrID id) = 0;
    virtual AAX_IComponentDescriptor* NewComponentDescriptor() = 0;
    virtual AAX_Result AddComponent (AAX_IComponentDescriptor* component) = 0;
};

// Information about one host feature. The caller that acquired it deletes it to release it.
class AAX_IFeatureInfo
{
public:
    virtual ~AAX_IFeatureInfo() = default;
};

class AAX_IDescriptionHost
{
public:
    virtual ~AAX_IDescriptionHost() = default;

    // On success *featureInfo is null or an object that the caller owns.
    virtual AAX_Result AcquireFeatureProperties (const AAX_Feature_UID& feature, AAX_IFeatureInfo** featureInfo) = 0;
};

class AAX_ICollection
{
public:
    virtual ~AAX_ICollection() = default;

    virtual AAX_IDescriptionHost* DescriptionHost() = 0; // null when the host has none
    virtual AAX_IEffectDescriptor* NewDescriptor() = 0;  // null when the host gives none
    virtual AAX_Result AddEffect (const char* effectIdentifier, AAX_IEffectDescriptor* effect) = 0;
    virtual AAX_Result SetManufacturerName (const char* name) = 0;
    virtual AAX_Result AddPackageName (const char* name) = 0;
    virtual AAX_Result SetPackageVersion (uint32_t version) = 0;
};
