/*
 * Checks, call by call, what the built module tells a recording host when it registers: one effect
 * with a mono and a stereo component whose fields and properties differ only in stem format and
 * plug-in ids. componentCalls and the start and end logs build the expected sequence, and
 * expectSameCalls reports the first difference. Other tests cover a refused effect descriptor, a
 * refused component descriptor, a host without a description host, null arguments, and which
 * symbols the module exports.
 */
#include "AAXModule.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
    // Renders a four-character code the way the recording host logs numbers, so expected lines can
    // name codes by their letters.
    std::string fourCharCode (const char (&code)[5]) { return RecordingHost::hex (AAX_FourCharCode (code)); }

    // Everything one component of the given stem format and plug-in ids should be told, in order.
    RecordingHost::Log componentCalls (const std::string& c, const std::string& format,
                                       const char (&nativeId)[5], const char (&audioSuiteId)[5])
    {
        // c is the name the host gave the component, such as "component1", and its property map is
        // logged as map1.
        const auto map = c + ".map1";

        // Only format and the two ids vary: the same format goes to properties 51 and 52, the
        // native id to 13 and the AudioSuite id to 14. Field 9 is added after the property map and
        // before the process procedure.
        return { "effect.NewComponentDescriptor",
                 c + ".AddAudioIn 0",
                 c + ".AddAudioOut 1",
                 c + ".AddAudioBufferLength 2",
                 c + ".AddDataInPort 3 4 1",
                 c + ".AddPrivateData 6 8 0",
                 c + ".AddPrivateData 7 4 0",
                 c + ".AddPrivateData 8 8 0",
                 c + ".NewPropertyMap",
                 map + ".AddProperty 11 " + fourCharCode ("Trmk"),
                 map + ".AddProperty 12 " + fourCharCode ("Wnrl"),
                 map + ".AddProperty 60 0x00000001",
                 map + ".AddProperty 51 " + format,
                 map + ".AddProperty 52 " + format,
                 map + ".AddProperty 151 0x00000000",
                 map + ".AddProperty 13 " + fourCharCode (nativeId),
                 map + ".AddProperty 14 " + fourCharCode (audioSuiteId),
                 map + ".AddProperty 304 0x00000001",
                 map + ".AddProperty 309 0x00000001",
                 c + ".AddPrivateData 9 8 0",
                 c + ".AddProcessProc_Native " + map,
                 "effect.AddComponent " + c };
    }

    // Joins the logs in the given order into one.
    RecordingHost::Log concat (std::initializer_list<RecordingHost::Log> parts)
    {
        RecordingHost::Log all;

        for (const auto& part : parts)
            all.insert (all.end(), part.begin(), part.end());

        return all;
    }

    // The second line is the feature-info request, which a host without a description host never
    // receives.
    const RecordingHost::Log registrationStart { "collection.DescriptionHost",
                                                 "host.AcquireFeatureProperties {729DD3E6-D3DC-484C-9169-F064A012601D}",
                                                 "collection.NewDescriptor",
                                                 "effect.AddName Wendrel",
                                                 "effect.AddCategory 0x00002000",
                                                 "effect.AddProcPtr 1",
                                                 "effect.AddProcPtr 0" };

    // The package name is added twice, and the feature info is released last.
    const RecordingHost::Log registrationEnd { "collection.AddEffect com.Tremmik.Wendrel effect",
                                               "collection.SetManufacturerName Tremmik",
                                               "collection.AddPackageName Wendrel",
                                               "collection.AddPackageName Wendrel",
                                               "collection.SetPackageVersion 0x00010300",
                                               "featureInfo released" };

    void expectSameCalls (const RecordingHost::Log& actual, const RecordingHost::Log& expected)
    {
        // With both ranges bounded, mismatch stops at the shorter end, so a missing or extra call
        // shows as "(end)" on one side besides the size failure.
        const auto mismatch = std::mismatch (actual.begin(), actual.end(), expected.begin(), expected.end());

        EXPECT_EQ (actual.size(), expected.size());

        if (mismatch.first != actual.end() || mismatch.second != expected.end())
            ADD_FAILURE() << "first difference at call " << (mismatch.first - actual.begin()) << ": got \""
                          << (mismatch.first != actual.end() ? *mismatch.first : "(end)") << "\", expected \""
                          << (mismatch.second != expected.end() ? *mismatch.second : "(end)") << "\"";
    }
}

TEST (AAXRegistration, DescribesOneEffectWithAMonoAndAStereoComponentInOrder)
{
    // dlerror explains why the module failed to load when handle is null.
    ASSERT_NE (AAXModule::get().handle, nullptr) << dlerror();

    RecordingHost::Collection collection;
    void* definition = nullptr;

    EXPECT_EQ (AAXModule::get().registerPlugin (&collection, &definition), AAX_SUCCESS);
    // On success the module hands back the collection's definition.
    EXPECT_EQ (definition, &collection.definition);

    // Of the 34 x 34 stem-format pairs only mono/mono and stereo/stereo get a component.
    expectSameCalls (collection.log,
                     concat ({ registrationStart,
                               componentCalls ("component1", "0x00000001", "jcbb", "jybb"),
                               componentCalls ("component2", "0x00010002", "jccc", "jycc"),
                               registrationEnd }));

    ASSERT_NE (collection.effect, nullptr);

    // Every component shares the first one's process procedure.
    for (auto* component : collection.effect->components)
        EXPECT_EQ (component->processProc, collection.effect->components.front()->processProc);
}

TEST (AAXRegistration, FailsWithoutAnEffectDescriptorAndDescribesNothing)
{
    RecordingHost::Collection collection;
    collection.givesEffectDescriptor = false;
    // definition starts non-null so the test can see the failure clear it; the log shows the
    // feature info is still released after the refusal.
    void* definition = &collection;

    EXPECT_EQ (AAXModule::get().registerPlugin (&collection, &definition), -20004);
    EXPECT_EQ (definition, nullptr);

    expectSameCalls (collection.log, { "collection.DescriptionHost",
                                       "host.AcquireFeatureProperties {729DD3E6-D3DC-484C-9169-F064A012601D}",
                                       "collection.NewDescriptor",
                                       "featureInfo released" });
}

TEST (AAXRegistration, APairWithoutAComponentDescriptorIsSkippedAndTheOthersStillDescribed)
{
    RecordingHost::Collection collection;
    // Request 0 is refused; that attempt is still logged, and the stereo component described next
    // is named component1, so numbering counts only descriptors actually given.
    collection.givesComponent = [] (int request) { return request != 0; };
    void* definition = nullptr;

    EXPECT_EQ (AAXModule::get().registerPlugin (&collection, &definition), AAX_SUCCESS);

    expectSameCalls (collection.log,
                     concat ({ registrationStart,
                               { "effect.NewComponentDescriptor" },
                               componentCalls ("component1", "0x00010002", "jccc", "jycc"),
                               registrationEnd }));
}

TEST (AAXRegistration, AHostWithoutDescriptionHostIsAskedForNoFeature)
{
    RecordingHost::Collection collection;
    collection.hasDescriptionHost = false;
    void* definition = nullptr;

    EXPECT_EQ (AAXModule::get().registerPlugin (&collection, &definition), AAX_SUCCESS);

    auto expected = concat ({ registrationStart,
                              componentCalls ("component1", "0x00000001", "jcbb", "jybb"),
                              componentCalls ("component2", "0x00010002", "jccc", "jycc"),
                              registrationEnd });
    // Drops the feature-info request, second in the log, and the final release, as there is no
    // feature info to acquire or release.
    expected.erase (expected.begin() + 1);
    expected.pop_back();
    expectSameCalls (collection.log, expected);
}

TEST (AAXRegistration, RefusesMissingArgumentsWithoutTouchingTheHost)
{
    RecordingHost::Collection collection;
    // definition starts non-null to show that a null collection still clears it.
    void* definition = &collection;

    EXPECT_EQ (AAXModule::get().registerPlugin (nullptr, &definition), -20004);
    EXPECT_EQ (definition, nullptr);
    EXPECT_EQ (AAXModule::get().registerPlugin (&collection, nullptr), -20004);
    // Neither refused call reached the host.
    EXPECT_TRUE (collection.log.empty());
}

TEST (AAXRegistration, ExportsOnlyTheRegistrationEntryPoints)
{
    const auto& module = AAXModule::get();

    for (const auto* name : { "ACFRegisterPlugin", "ACFRegisterComponent", "ACFGetClassFactory", "ACFCanUnloadNow",
                              "ACFStartup", "ACFShutdown", "ACFGetSDKVersion" })
        EXPECT_NE (module.symbol (name), nullptr) << name;

    // Neither the plug-in's nor JUCE's own symbols may leak out to clash with the host's.
    for (const auto* name : { "createPluginFilter", "_Z18createPluginFilterv", "_ZN21WendrelAudioProcessorC1Ev",
                              "AAX_DescribeEffects", "_Z19AAX_DescribeEffectsR15AAX_ICollection" })
        EXPECT_EQ (module.symbol (name), nullptr) << name;

    // ACFGetSDKVersion must report the interface version these tests were built against.
    uint64_t version = 0;
    const auto getVersion = reinterpret_cast<AAX_Result (*) (uint64_t*)> (module.symbol ("ACFGetSDKVersion"));
    ASSERT_NE (getVersion, nullptr);
    EXPECT_EQ (getVersion (&version), AAX_SUCCESS);
    EXPECT_EQ (version, AAX_InterfaceVersion);
}
