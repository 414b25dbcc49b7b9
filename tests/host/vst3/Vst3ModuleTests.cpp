// Reads the built module through the VST3 interfaces alone, as a host's scanner
// does: no JUCE on this side.

#include <pluginterfaces/base/funknown.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstunits.h>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/utsname.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

using namespace Steinberg;

namespace
{
    // Taken from the WENDREL_VST3_BUNDLE_PATH macro, the same one PluginHost.h reads.
    std::filesystem::path bundle() { return WENDREL_VST3_BUNDLE_PATH; }

    // Linux modules live in Contents/<machine>-linux/ inside the bundle.
    std::filesystem::path moduleFile()
    {
        // The machine field names the running processor, so on an x86_64 system the path runs
        // through Contents/x86_64-linux/ to the module's file.
        utsname names {};
        uname (&names);
        return bundle() / "Contents" / (std::string (names.machine) + "-linux") / "Wendrel.so";
    }

    // A four-character code as a 32-bit word, first character in the top byte.
    constexpr uint32 fourCharCode (const char (&code)[5])
    {
        // Each character goes through unsigned char first so a byte above 0x7F does not
        // sign-extend into the upper bits; fourCharCode ("ABCD") gives 0x41424344.
        return ((uint32) (unsigned char) code[0] << 24) | ((uint32) (unsigned char) code[1] << 16)
             | ((uint32) (unsigned char) code[2] << 8) | (uint32) (unsigned char) code[3];
    }

    // strnlen stops at the first zero or at width, so a field filled to its full width without a
    // terminator is still read within its bounds.
    std::string text (const char8* field, size_t width) { return { field, strnlen (field, width) }; }

    std::string text (const char16* field, size_t width)
    {
        std::string result;

        // Same bounds for UTF-16 fields; any code unit outside ASCII becomes '?', which is enough
        // to compare against the ASCII texts the tests expect.
        for (size_t i = 0; i < width && field[i] != 0; ++i)
            result += field[i] < 0x80 ? (char) field[i] : '?';

        return result;
    }

    // The 32-digit form that hosts print; on Linux the bytes are already in this order.
    std::string hexText (const TUID id)
    {
        std::string result;
        char digits[3];

        for (int i = 0; i < 16; ++i)
        {
            // Each byte prints as two uppercase digits in memory order, 0x0A as 0A, so 16 bytes
            // give the 32 characters compared with componentId and controllerId.
            std::snprintf (digits, sizeof (digits), "%02X", (unsigned) (unsigned char) id[i]);
            result += digits;
        }

        return result;
    }

    // The SDK's own conversion through FUID; the tests compare it with hexText, so the two forms
    // must agree on this platform.
    std::string sdkText (const TUID id)
    {
        char8 buffer[33] {};
        FUID::fromTUID (id).toString (buffer);
        return buffer;
    }

    // Holds one reference handed out by the module and gives it back with release when the test's
    // scope ends, also when an ASSERT leaves early. queryInterface and createInstance write
    // straight into object.
    template <typename Interface>
    struct Released
    {
        ~Released() { if (object != nullptr) object->release(); }
        Interface* operator->() const { return object; }
        Interface* object = nullptr;
    };

    // The module, opened and entered as a Linux VST3 host does, for the whole program.
    class Module : public ::testing::Environment
    {
    public:
        void SetUp() override
        {
            // RTLD_NOW resolves every symbol at load, so an unresolved one fails here rather than
            // in a later test; RTLD_LOCAL keeps the module's symbols out of the global namespace.
            handle = dlopen (moduleFile().c_str(), RTLD_NOW | RTLD_LOCAL);
            ASSERT_NE (handle, nullptr) << dlerror();

            auto* entry = reinterpret_cast<bool (*) (void*)> (dlsym (handle, "ModuleEntry"));
            ASSERT_NE (entry, nullptr);
            // A Linux host calls ModuleEntry with the library handle before using the factory; a
            // false result ends the setup.
            ASSERT_TRUE (entry (handle));
        }

        void TearDown() override
        {
            // If dlopen failed, SetUp stopped early and there is nothing to exit or close.
            if (handle == nullptr)
                return;

            auto* exit = reinterpret_cast<bool (*)()> (dlsym (handle, "ModuleExit"));
            ASSERT_NE (exit, nullptr);
            // ModuleExit runs before dlclose so the module's own cleanup executes while its code
            // is still loaded.
            EXPECT_TRUE (exit());

            EXPECT_EQ (dlclose (handle), 0);
        }

        // Looked up on each call; null when the symbol is missing. The tests hand each result to
        // Released, giving back one reference per call.
        static IPluginFactory* factory()
        {
            auto* get = reinterpret_cast<IPluginFactory* (PLUGIN_API*) ()> (dlsym (handle, "GetPluginFactory"));
            return get != nullptr ? get() : nullptr;
        }

        // Shared by every test and set once by SetUp; the tests call dlsym on it directly.
        static inline void* handle = nullptr;
    };

    // Registered during static initialisation, so GoogleTest runs SetUp before the first test and
    // TearDown after the last; GoogleTest takes ownership of the environment.
    const auto* const environment = ::testing::AddGlobalTestEnvironment (new Module);

    // Expected identifiers of class 0 and class 1, in the 32-digit form that hexText and sdkText
    // produce.
    const char* const componentId = "ABCDEF019182FAEB54726D6B576E726C";
    const char* const controllerId = "ABCDEF011234ABCD54726D6B576E726C";
}

TEST (Vst3Module, ExportsTheLinuxEntryPoints)
{
    // The three symbols a Linux VST3 host looks up in the module.
    for (const auto* name : { "GetPluginFactory", "ModuleEntry", "ModuleExit" })
        EXPECT_NE (dlsym (Module::handle, name), nullptr) << name;

    // The Windows entry points; a Linux module has none.
    for (const auto* name : { "InitDll", "ExitDll" })
        EXPECT_EQ (dlsym (Module::handle, name), nullptr) << name;
}

TEST (Vst3Module, FactoryInformation)
{
    Released<IPluginFactory> factory { Module::factory() };
    ASSERT_NE (factory.object, nullptr);

    PFactoryInfo info {};
    ASSERT_EQ (factory->getFactoryInfo (&info), kResultOk);
    EXPECT_EQ (text (info.vendor, sizeof (info.vendor)), "Tremmik");
    EXPECT_EQ (text (info.url, sizeof (info.url)), "https://www.tremmik.com");
    EXPECT_EQ (text (info.email, sizeof (info.email)), "support@tremmik.com");
    // The flags hold the Unicode flag alone; the second check pins its raw value of 16.
    EXPECT_EQ (info.flags, PFactoryInfo::kUnicode);
    EXPECT_EQ (info.flags, 16);

    // JUCE 7.0.5 hands out one shared factory, counting references.
    Released<IPluginFactory> second { Module::factory() };
    // Both calls return the same object, and each Released gives back the one reference its call
    // handed out.
    EXPECT_EQ (second.object, factory.object);
}

TEST (Vst3Module, ClassInformation)
{
    Released<IPluginFactory> factory { Module::factory() };
    ASSERT_NE (factory.object, nullptr);

    Released<IPluginFactory2> factory2;
    // The newer factory interfaces are reached from the same object; each successful query adds a
    // reference that Released returns.
    ASSERT_EQ (factory->queryInterface (IPluginFactory2::iid, (void**) &factory2.object), kResultOk);

    Released<IPluginFactory3> factory3;
    ASSERT_EQ (factory->queryInterface (IPluginFactory3::iid, (void**) &factory3.object), kResultOk);

    const struct
    {
        const char* category;
        const char* id;
    } expected[] = {
        { "Audio Module Class", componentId },
        { "Component Controller Class", controllerId },
    };

    // ASSERT first, so the loop below, which indexes expected by class index, stays within the
    // table.
    ASSERT_EQ (factory->countClasses(), (int32) std::size (expected));

    for (int32 index = 0; index < factory->countClasses(); ++index)
    {
        const auto& e = expected[index];
        SCOPED_TRACE (e.category);

        PClassInfo info {};
        ASSERT_EQ (factory->getClassInfo (index, &info), kResultOk);
        EXPECT_EQ (text (info.category, sizeof (info.category)), e.category);
        EXPECT_EQ (text (info.name, sizeof (info.name)), "Wendrel");
        EXPECT_EQ (info.cardinality, PClassInfo::kManyInstances);
        EXPECT_EQ (info.cardinality, 0x7FFFFFFF);
        // The raw bytes printed in memory order and the SDK's own text must both equal the
        // expected identifier.
        EXPECT_EQ (hexText (info.cid), e.id);
        EXPECT_EQ (sdkText (info.cid), e.id);

        PClassInfo2 info2 {};
        ASSERT_EQ (factory2->getClassInfo2 (index, &info2), kResultOk);
        EXPECT_EQ (std::memcmp (info2.cid, info.cid, sizeof (TUID)), 0);
        EXPECT_EQ (text (info2.category, sizeof (info2.category)), e.category);
        EXPECT_EQ (text (info2.name, sizeof (info2.name)), "Wendrel");
        EXPECT_EQ (info2.cardinality, 0x7FFFFFFF);
        EXPECT_EQ (info2.classFlags, 0u);
        EXPECT_EQ (text (info2.subCategories, sizeof (info2.subCategories)), "Fx");
        EXPECT_EQ (text (info2.vendor, sizeof (info2.vendor)), "Tremmik");
        EXPECT_EQ (text (info2.version, sizeof (info2.version)), "1.3.0");
        // The version of the interfaces bundled with JUCE 7.0.5.
        EXPECT_EQ (text (info2.sdkVersion, sizeof (info2.sdkVersion)), "VST 3.7.2");

        // Hosts read the same texts as UTF-16, since the factory sets the Unicode flag.
        PClassInfoW infoW {};
        ASSERT_EQ (factory3->getClassInfoUnicode (index, &infoW), kResultOk);
        EXPECT_EQ (hexText (infoW.cid), e.id);
        EXPECT_EQ (text (infoW.name, std::size (infoW.name)), "Wendrel");
        EXPECT_EQ (text (infoW.vendor, std::size (infoW.vendor)), "Tremmik");
        EXPECT_EQ (text (infoW.version, std::size (infoW.version)), "1.3.0");
        // subCategories stays an 8-bit field in PClassInfoW, so its width is sizeof and the char8
        // overload of text reads it; the UTF-16 fields use std::size.
        EXPECT_EQ (text (infoW.subCategories, sizeof (infoW.subCategories)), "Fx");
        EXPECT_EQ (infoW.classFlags, 0u);
    }

    // No index beyond countClasses is asked for: JUCE 7.0.5 reads past its class list there.
}

// On Linux the SDK stores each 32-bit word most significant byte first (its non-COM
// layout); Windows stores the first two words as a GUID. The text form is the same.
TEST (Vst3Module, ClassIdentifierBytesOnLinux)
{
    Released<IPluginFactory> factory { Module::factory() };
    ASSERT_NE (factory.object, nullptr);

    PClassInfo info {};
    ASSERT_EQ (factory->getClassInfo (0, &info), kResultOk);

    const unsigned char expected[16] = { 0xAB, 0xCD, 0xEF, 0x01, 0x91, 0x82, 0xFA, 0xEB,
                                         'T',  'r',  'm',  'k',  'W',  'n',  'r',  'l' };
    EXPECT_EQ (std::memcmp (info.cid, expected, 16), 0);
}

TEST (Vst3Module, ComponentBusesAndProcessor)
{
    Released<IPluginFactory> factory { Module::factory() };
    ASSERT_NE (factory.object, nullptr);

    PClassInfo info {};
    ASSERT_EQ (factory->getClassInfo (0, &info), kResultOk);

    Released<Vst::IComponent> component;
    ASSERT_EQ (factory->createInstance (info.cid, Vst::IComponent::iid, (void**) &component.object), kResultOk);
    // initialize receives no host context here; kResultOk is required before buses are queried.
    ASSERT_EQ (component->initialize (nullptr), kResultOk);

    TUID controllerClass {};
    // The component names its controller class, which must be class 1 of the factory.
    ASSERT_EQ (component->getControllerClassId (controllerClass), kResultOk);
    EXPECT_EQ (hexText (controllerClass), controllerId);

    EXPECT_EQ (component->getBusCount (Vst::kAudio, Vst::kInput), 1);
    EXPECT_EQ (component->getBusCount (Vst::kAudio, Vst::kOutput), 1);
    // No event buses in either direction, matching the host tests' finding that the plug-in
    // neither accepts nor produces MIDI.
    EXPECT_EQ (component->getBusCount (Vst::kEvent, Vst::kInput), 0);
    EXPECT_EQ (component->getBusCount (Vst::kEvent, Vst::kOutput), 0);

    const struct
    {
        Vst::BusDirection direction;
        const char* name;
    } buses[] = { { Vst::kInput, "Input" }, { Vst::kOutput, "Output" } };

    for (const auto& bus : buses)
    {
        SCOPED_TRACE (bus.name);
        Vst::BusInfo busInfo {};
        ASSERT_EQ (component->getBusInfo (Vst::kAudio, bus.direction, 0, busInfo), kResultOk);
        EXPECT_EQ (text (busInfo.name, std::size (busInfo.name)), bus.name);
        EXPECT_EQ (busInfo.channelCount, 2);
        EXPECT_EQ (busInfo.busType, Vst::kMain);
        // Masked test: the default-active bit must be set, whatever other flag bits the bus
        // carries.
        EXPECT_EQ (busInfo.flags & Vst::BusInfo::kDefaultActive, (uint32) Vst::BusInfo::kDefaultActive);
    }

    Released<Vst::IAudioProcessor> processor;
    ASSERT_EQ (component->queryInterface (Vst::IAudioProcessor::iid, (void**) &processor.object), kResultOk);
    EXPECT_EQ (processor->canProcessSampleSize (Vst::kSample32), kResultTrue);
    EXPECT_EQ (processor->canProcessSampleSize (Vst::kSample64), kResultFalse);
    EXPECT_EQ (processor->getLatencySamples(), 0u);
    // kNoTail, which the JUCE host test sees as a tail length of zero seconds.
    EXPECT_EQ (processor->getTailSamples(), Vst::kNoTail);

    // terminate runs before the Released destructors give back the references.
    EXPECT_EQ (component->terminate(), kResultOk);
}

// The ten parameters and the Bypass that JUCE 7.0.5 adds; one program list with one
// unnamed program, as JUCE publishes for a processor with a single program. The
// controller learns the parameters once it is connected to its component, which it
// asks for the processor under the processor interface identifier.
TEST (Vst3Module, ControllerParametersAndPrograms)
{
    Released<IPluginFactory> factory { Module::factory() };
    ASSERT_NE (factory.object, nullptr);

    PClassInfo componentInfo {}, controllerInfo {};
    ASSERT_EQ (factory->getClassInfo (0, &componentInfo), kResultOk);
    ASSERT_EQ (factory->getClassInfo (1, &controllerInfo), kResultOk);

    Released<Vst::IComponent> component;
    ASSERT_EQ (factory->createInstance (componentInfo.cid, Vst::IComponent::iid, (void**) &component.object), kResultOk);
    ASSERT_EQ (component->initialize (nullptr), kResultOk);

    // INLINE_UID builds the identifier from four 32-bit words; the last two come from
    // fourCharCode, and the hex check below pins how those words lie in memory.
    const TUID processorInterface = INLINE_UID (0x0101ABAB, 0xABCDEF01, fourCharCode ("Trmk"), fourCharCode ("Wnrl"));
    EXPECT_EQ (hexText (processorInterface), "0101ABABABCDEF0154726D6B576E726C");
    Released<FUnknown> processorObject;
    // EXPECT only: the controller part of the test still runs when the component refuses this
    // interface.
    EXPECT_EQ (component->queryInterface (processorInterface, (void**) &processorObject.object), kResultOk);

    Released<Vst::IEditController> controller;
    ASSERT_EQ (factory->createInstance (controllerInfo.cid, Vst::IEditController::iid, (void**) &controller.object), kResultOk);
    ASSERT_EQ (controller->initialize (nullptr), kResultOk);

    Released<Vst::IConnectionPoint> componentPoint, controllerPoint;
    ASSERT_EQ (component->queryInterface (Vst::IConnectionPoint::iid, (void**) &componentPoint.object), kResultOk);
    ASSERT_EQ (controller->queryInterface (Vst::IConnectionPoint::iid, (void**) &controllerPoint.object), kResultOk);
    // Each side is connected to the other, and both calls must return kResultTrue before the
    // parameter count is read.
    ASSERT_EQ (componentPoint->connect (controllerPoint.object), kResultTrue);
    ASSERT_EQ (controllerPoint->connect (componentPoint.object), kResultTrue);

    const char* titles[] = { "Angle", "Speed BPM", "Speed Free", "Speed Sync", "Vol", "Pitch",
                             "Verb",  "Input",     "Mix",        "Output",     "Bypass" };

    EXPECT_EQ (controller->getParameterCount(), (int32) std::size (titles));

    // Bounded by both counts, so a count that differs from the table, already reported above,
    // cannot index past titles.
    for (int32 index = 0; index < controller->getParameterCount() && index < (int32) std::size (titles); ++index)
    {
        Vst::ParameterInfo parameter {};
        ASSERT_EQ (controller->getParameterInfo (index, parameter), kResultOk);
        EXPECT_EQ (text (parameter.title, std::size (parameter.title)), titles[index]);
        EXPECT_NE (parameter.flags & Vst::ParameterInfo::kCanAutomate, 0);

        const auto isBypass = (parameter.flags & Vst::ParameterInfo::kIsBypass) != 0;
        // Only the last parameter, index 10, carries the bypass flag.
        EXPECT_EQ (isBypass, index == 10) << titles[index];
        // No parameter is a program-change one, which is why the JUCE host lists no programs.
        EXPECT_EQ (parameter.flags & Vst::ParameterInfo::kIsProgramChange, 0);
    }

    Released<Vst::IUnitInfo> units;
    // Program lists are read from the controller through IUnitInfo.
    ASSERT_EQ (controller->queryInterface (Vst::IUnitInfo::iid, (void**) &units.object), kResultOk);
    EXPECT_EQ (units->getProgramListCount(), 1);

    Vst::ProgramListInfo list {};
    ASSERT_EQ (units->getProgramListInfo (0, list), kResultOk);
    EXPECT_EQ (list.programCount, 1);

    Vst::String128 programName {};
    // The list is addressed by the id that getProgramListInfo returned, not by its index.
    ASSERT_EQ (units->getProgramName (list.id, 0, programName), kResultOk);
    EXPECT_EQ (text (programName, std::size (programName)), "");

    // Both sides are disconnected, then the controller is terminated before the component; the
    // Released destructors give back the references afterwards.
    componentPoint->disconnect (controllerPoint.object);
    controllerPoint->disconnect (componentPoint.object);
    EXPECT_EQ (controller->terminate(), kResultOk);
    EXPECT_EQ (component->terminate(), kResultOk);
}

// JUCE 7.0.5 writes no moduleinfo.json into the bundle.
TEST (Vst3Module, BundleLayout)
{
    // The module file must be a regular file at the machine-specific path that moduleFile builds.
    EXPECT_TRUE (std::filesystem::is_regular_file (moduleFile()));
    EXPECT_FALSE (std::filesystem::exists (bundle() / "Contents" / "Resources" / "moduleinfo.json"));
}
