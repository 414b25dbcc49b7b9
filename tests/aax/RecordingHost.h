/*
 * Stands in for the host side of AAX description: a Collection hands out one Effect, the Effect
 * hands out Components, and each Component hands out PropertyMaps. All of them append to the one
 * Log owned by the Collection, so the entries keep the order of the plug-in's calls across
 * objects. Each object also keeps what it was given (procedures, fields, properties, components)
 * for a test to inspect afterwards. Flags on the Collection let a test make the host refuse a
 * description host, an effect descriptor or chosen component descriptors. Every object stays owned
 * by whatever made it, so pointers handed out live as long as the Collection and its current
 * Effect.
 */
#pragma once

// A host for AAX registrations that records every call it receives, in order, as one line of
// text, and keeps what it was given so that a test can go on to create and run instances.

#include "AAX/Interface/AAX_Exports.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace RecordingHost
{
    using Log = std::vector<std::string>;

    // Gives "0x" and eight zero-padded lowercase hex digits, ten characters in all, so 255 becomes
    // "0x000000ff" and the 16-byte buffer always suffices.
    inline std::string hex (uint32_t value)
    {
        char text[16];
        std::snprintf (text, sizeof (text), "0x%08x", value);
        return text;
    }

    // Braced 8-4-4-4-12 form in uppercase: 32 digits, four dashes and two braces make 38
    // characters, within the 48-byte buffer.
    inline std::string uidText (const AAX_Feature_UID& id)
    {
        char text[48];
        std::snprintf (text, sizeof (text), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                       id.data1, id.data2, id.data3, id.data4[0], id.data4[1], id.data4[2], id.data4[3],
                       id.data4[4], id.data4[5], id.data4[6], id.data4[7]);
        return text;
    }

    // Words joined by single spaces (and no operator+ on temporaries, which GCC 12 misreads).
    inline std::string words (std::initializer_list<std::string> parts)
    {
        std::string text;

        // Empty parts are skipped, so words ({ "a", "", "b" }) gives "a b" and a missing optional
        // tail leaves no trailing space.
        for (const auto& part : parts)
            if (! part.empty())
                text.append (text.empty() ? "" : " ").append (part);

        return text;
    }

    // Logs each property under the map's name and keeps the latest value per id; a repeated id
    // overwrites the stored value while the log keeps both calls.
    class PropertyMap final : public AAX_IPropertyMap
    {
    public:
        PropertyMap (Log& l, std::string n) : log (l), name (std::move (n)) {}

        AAX_Result AddProperty (AAX_Property id, AAX_CPropertyValue value) override
        {
            log.push_back (words ({ name + ".AddProperty", std::to_string ((int) id), hex ((uint32_t) value) }));
            properties[id] = value;
            return AAX_SUCCESS;
        }

        Log& log;
        const std::string name;
        std::map<AAX_Property, AAX_CPropertyValue> properties;
    };

    // What the host learnt about one field of a component's processing context.
    struct Field
    {
        // Which Component call registered the field; sizeInBytes is set only by the calls that
        // pass or imply a size.
        enum class Kind { audioIn, audioOut, bufferLength, dataInPort, midiNode, privateData, meters, sideChainIn };

        Kind kind;
        uint32_t sizeInBytes = 0;
    };

    class Component final : public AAX_IComponentDescriptor
    {
    public:
        Component (Log& l, std::string n) : log (l), name (std::move (n)) {}

        AAX_Result AddAudioIn (AAX_CFieldIndex field) override { return add ("AddAudioIn", field, { Field::Kind::audioIn }); }
        AAX_Result AddAudioOut (AAX_CFieldIndex field) override { return add ("AddAudioOut", field, { Field::Kind::audioOut }); }

        AAX_Result AddAudioBufferLength (AAX_CFieldIndex field) override
        {
            return add ("AddAudioBufferLength", field, { Field::Kind::bufferLength });
        }

        AAX_Result AddDataInPort (AAX_CFieldIndex field, uint32_t size, int32_t type) override
        {
            return add ("AddDataInPort", field, { Field::Kind::dataInPort, size }, words ({ std::to_string (size), std::to_string (type) }));
        }

        AAX_Result AddMIDINode (AAX_CFieldIndex field, AAX_MIDINodeType type, const char* nodeName, uint32_t mask) override
        {
            return add ("AddMIDINode", field, { Field::Kind::midiNode }, words ({ std::to_string ((int) type), nodeName, hex (mask) }));
        }

        AAX_Result AddPrivateData (AAX_CFieldIndex field, uint32_t size, uint32_t options) override
        {
            return add ("AddPrivateData", field, { Field::Kind::privateData, size },
                        words ({ std::to_string (size), std::to_string (options) }));
        }

        AAX_Result AddMeters (AAX_CFieldIndex field, const AAX_CTypeID* ids, uint32_t count) override
        {
            std::string idList;

            // The first pass joins an empty list, which words drops, so three ids come out as
            // three hex values separated by single spaces.
            for (uint32_t i = 0; i < count; ++i)
                idList = words ({ idList, hex (ids[i]) });

            // One float per meter, so three meter ids record a size of 12 bytes.
            return add ("AddMeters", field, { Field::Kind::meters, count * (uint32_t) sizeof (float) }, idList);
        }

        AAX_Result AddSideChainIn (AAX_CFieldIndex field) override { return add ("AddSideChainIn", field, { Field::Kind::sideChainIn }); }

        AAX_Result AddAuxOutputStem (AAX_StemFormat format, const char* stemName) override
        {
            log.push_back (words ({ name + ".AddAuxOutputStem", hex ((uint32_t) format), stemName }));
            return AAX_SUCCESS;
        }

        AAX_IPropertyMap* NewPropertyMap() override
        {
            // Numbered from one within this component, as in "component1.map2"; holding maps by
            // unique_ptr keeps each returned pointer valid when the vector grows.
            maps.push_back (std::make_unique<PropertyMap> (log, name + ".map" + std::to_string (maps.size() + 1)));
            log.push_back (name + ".NewPropertyMap");
            return maps.back().get();
        }

        AAX_Result AddProcessProc_Native (AAX_NativeProcessProc procedure, AAX_IPropertyMap* properties) override
        {
            processProc = procedure;
            // The cast presumes a map made by NewPropertyMap here; a later call replaces both the
            // procedure and the map.
            processProperties = static_cast<PropertyMap*> (properties);
            // Names the map or "null", and adds " null procedure" when no procedure was given.
            log.push_back (name + ".AddProcessProc_Native " + (processProperties != nullptr ? processProperties->name : "null")
                           + (procedure != nullptr ? "" : " null procedure"));
            return AAX_SUCCESS;
        }

        Log& log;
        const std::string name;
        // Keyed by field index, so a second registration of an index keeps only the later Field
        // while the log shows both.
        std::map<AAX_CFieldIndex, Field> fields;
        std::vector<std::unique_ptr<PropertyMap>> maps;
        AAX_NativeProcessProc processProc = nullptr;
        PropertyMap* processProperties = nullptr;

    private:
        AAX_Result add (const char* call, AAX_CFieldIndex field, Field registration, const std::string& rest = {})
        {
            log.push_back (words ({ name + "." + call, std::to_string (field), rest }));
            fields[field] = registration;
            return AAX_SUCCESS;
        }
    };

    class Effect final : public AAX_IEffectDescriptor
    {
    public:
        explicit Effect (Log& l) : log (l) {}

        AAX_Result AddName (const char* name) override { log.push_back (std::string ("effect.AddName ") + name); return AAX_SUCCESS; }
        AAX_Result AddCategory (uint32_t category) override { log.push_back ("effect.AddCategory " + hex (category)); return AAX_SUCCESS; }

        AAX_Result AddResourceInfo (AAX_ResourceType type, const char* info) override
        {
            log.push_back (words ({ "effect.AddResourceInfo", std::to_string ((int) type), info }));
            return AAX_SUCCESS;
        }

        AAX_Result AddMeterDescription (AAX_CTypeID id, const char* name) override
        {
            log.push_back (words ({ "effect.AddMeterDescription", hex (id), name }));
            return AAX_SUCCESS;
        }

        AAX_Result AddProcPtr (AAX_CreationProc procedure, AAX_ProcPtrID id) override
        {
            log.push_back ("effect.AddProcPtr " + std::to_string ((int) id) + (procedure != nullptr ? "" : " null"));
            procedures[id] = procedure;
            return AAX_SUCCESS;
        }

        AAX_IComponentDescriptor* NewComponentDescriptor() override
        {
            log.push_back ("effect.NewComponentDescriptor");

            // Logged before the decision, so refusals appear too. Requests count from 0: a
            // function refusing request 1 gives component1, then nullptr, then component2, because
            // refused requests take no name.
            if (givesComponent && ! givesComponent (requests++))
                return nullptr;

            created.push_back (std::make_unique<Component> (log, "component" + std::to_string (created.size() + 1)));
            return created.back().get();
        }

        AAX_Result AddComponent (AAX_IComponentDescriptor* component) override
        {
            // Presumes a descriptor this Effect made; a null one is logged as "null" and still
            // appended.
            auto* recorded = static_cast<Component*> (component);
            log.push_back ("effect.AddComponent " + (recorded != nullptr ? recorded->name : "null"));
            components.push_back (recorded);
            return AAX_SUCCESS;
        }

        Log& log;
        std::function<bool (int request)> givesComponent; // all, when empty
        int requests = 0;
        std::map<AAX_ProcPtrID, AAX_CreationProc> procedures;
        std::vector<std::unique_ptr<Component>> created;
        std::vector<Component*> components;
    };

    class FeatureInfo final : public AAX_IFeatureInfo
    {
    public:
        explicit FeatureInfo (Log& l) : log (l) {}
        ~FeatureInfo() override { log.push_back ("featureInfo released"); }

        Log& log;
    };

    class DescriptionHost final : public AAX_IDescriptionHost
    {
    public:
        explicit DescriptionHost (Log& l) : log (l) {}

        // Each request gives the caller a new FeatureInfo, whose destructor logs when the plug-in
        // lets it go.
        AAX_Result AcquireFeatureProperties (const AAX_Feature_UID& feature, AAX_IFeatureInfo** info) override
        {
            log.push_back ("host.AcquireFeatureProperties " + uidText (feature));
            *info = new FeatureInfo (log);
            return AAX_SUCCESS;
        }

        Log& log;
    };

    class Collection final : public AAX_IHostCollection
    {
    public:
        AAX_IDescriptionHost* DescriptionHost() override
        {
            log.push_back ("collection.DescriptionHost");
            // Logged either way; with hasDescriptionHost false the plug-in gets nullptr and a test
            // can check how it copes.
            return hasDescriptionHost ? &host : nullptr;
        }

        AAX_IEffectDescriptor* NewDescriptor() override
        {
            log.push_back ("collection.NewDescriptor");

            if (! givesEffectDescriptor)
                return nullptr;

            // Each call replaces and destroys the previous Effect, so only the latest descriptor's
            // records remain.
            effect = std::make_unique<Effect> (log);
            // Copied here, so givesComponent must be set before the plug-in asks for a descriptor;
            // later changes do not reach this Effect.
            effect->givesComponent = givesComponent;
            return effect.get();
        }

        AAX_Result AddEffect (const char* identifier, AAX_IEffectDescriptor* descriptor) override
        {
            // " effect" marks the descriptor from the latest NewDescriptor, " other" any other
            // pointer.
            log.push_back (std::string ("collection.AddEffect ") + identifier + (descriptor == effect.get() ? " effect" : " other"));
            return AAX_SUCCESS;
        }

        AAX_Result SetManufacturerName (const char* name) override { return record ("SetManufacturerName", name); }
        AAX_Result AddPackageName (const char* name) override { return record ("AddPackageName", name); }
        AAX_Result SetPackageVersion (uint32_t version) override { return record ("SetPackageVersion", hex (version)); }

        void* GetPlugInDefinition() override { return &definition; }

        bool hasDescriptionHost = true;
        bool givesEffectDescriptor = true;
        std::function<bool (int request)> givesComponent;

        // Declared before host, so it is constructed first and the DescriptionHost's reference to
        // it is valid from the start.
        Log log;
        std::unique_ptr<Effect> effect;
        int definition = 0;

    private:
        AAX_Result record (const char* call, const std::string& value)
        {
            log.push_back (words ({ std::string ("collection.") + call, value }));
            return AAX_SUCCESS;
        }

        RecordingHost::DescriptionHost host { log };
    };
}
