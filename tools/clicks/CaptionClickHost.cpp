// Clicks the free speed caption of a freshly opened editor as a user's hand would, and
// counts the clicks that opened its field with the keyboard in it. Loads a built
// Wendrel.vst3 through JUCE's VST3 hosting, whose run loop polls the plug-in's X
// connection as a DAW's does. Each round opens the editor in a new window, sets a few
// parameters from the message thread (Speed Sync off, so the free speed caption shows),
// clicks the caption about 2.5 s after the window opened (xdotool: move, press, hold
// 0.15 s, release), waits 0.6 s, types a value and Return, and reads the value back
// from the plug-in: a click that opened no field, or a field without the keyboard,
// leaves the value as it was. The pointer then leaves and the window closes.
//
// Needs an X display with a window manager and xdotool (tools/clicks/caption-clicks.sh).

#include "RealTimeHost.h"

#include <cstdio>

namespace
{
    using namespace RealTimeHost;

    // The free speed caption's centre, in the editor's coordinates.
    const juce::Point<int> speedCaptionCentre { 695, 285 };

    // Runs xdotool with the given arguments, the message loop going on meanwhile.
    bool xdotool (const juce::StringArray& arguments)
    {
        juce::StringArray command { "xdotool" };
        command.addArray (arguments);

        juce::ChildProcess child;

        if (! child.start (command, 0))
            return false;

        runMessageLoop (10000.0, [&] { return ! child.isRunning(); });
        return child.getExitCode() == 0;
    }

    juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& plugin, const juce::String& name)
    {
        for (auto* p : plugin.getParameters())
            if (p->getName (100) == name)
                return p;

        return nullptr;
    }

    void setFromHost (juce::AudioProcessorParameter& parameter, float normalised)
    {
        parameter.beginChangeGesture();
        parameter.setValueNotifyingHost (normalised);
        parameter.endChangeGesture();
    }
}

int main (int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf (stderr, "usage: %s PATH/Wendrel.vst3 [rounds, default 20] [--still]\n"
                              "  --still: no audio, so only the host's changes move the editor\n", argv[0]);
        return 2;
    }

    const juce::String bundle (argv[1]);
    const auto rounds = argc > 2 ? juce::jmax (1, juce::String (argv[2]).getIntValue()) : 20;
    const auto playing = ! (argc > 3 && juce::String (argv[3]) == "--still");

    juce::ScopedJuceInitialiser_GUI juceGui;

    PlayHead playHead;
    auto plugin = loadBundle (bundle, playHead);

    if (plugin == nullptr)
        return 1;

    auto* speedFree = findParameter (*plugin, "Speed Free");
    auto* speedSync = findParameter (*plugin, "Speed Sync");
    auto* angle = findParameter (*plugin, "Angle");
    auto* vol = findParameter (*plugin, "Vol");

    if (speedFree == nullptr || speedSync == nullptr || angle == nullptr || vol == nullptr)
    {
        std::fprintf (stderr, "the plug-in lacks a parameter this tool sets\n");
        return 1;
    }

    playHead.playing = true;

    std::unique_ptr<AudioThread> audio;

    if (playing)
        audio = std::make_unique<AudioThread> (*plugin, playHead);

    juce::Random random (20);
    int opened = 0, missed = 0;

    for (int round = 1; round <= rounds; ++round)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());

        if (editor == nullptr)
        {
            std::fprintf (stderr, "the plug-in made no editor\n");
            return 1;
        }

        const auto openedAt = juce::Time::getMillisecondCounterHiRes();
        auto window = std::make_unique<EditorWindow> (*editor, juce::Point<int> (60, 60));
        keepLenientXErrorHandler();

        runMessageLoop (300.0);
        setFromHost (*speedSync, 0.0f);
        setFromHost (*speedFree, random.nextFloat());
        setFromHost (*angle, random.nextFloat());
        setFromHost (*vol, random.nextFloat());

        runMessageLoop (openedAt + 2500.0 - juce::Time::getMillisecondCounterHiRes());

        const auto target = editor->getScreenPosition() + speedCaptionCentre;
        const auto typed = juce::String (300 + random.nextInt (600));
        const auto before = speedFree->getCurrentValueAsText();

        const auto clicked = xdotool ({ "mousemove", juce::String (target.x), juce::String (target.y),
                                        "mousedown", "1", "sleep", "0.15", "mouseup", "1" });
        runMessageLoop (600.0);
        // xdotool's type takes every argument after it as text.
        const auto typedIn = xdotool ({ "type", "--delay", "30", typed }) && xdotool ({ "key", "Return" });
        runMessageLoop (300.0);

        const auto after = speedFree->getCurrentValueAsText();
        const auto fieldTookIt = std::abs (after.getFloatValue() - typed.getFloatValue()) < 1.0f;

        if (! clicked || ! typedIn)
        {
            std::fprintf (stderr, "xdotool failed\n");
            return 1;
        }

        (fieldTookIt ? opened : missed)++;
        std::printf ("round %d: %s (typed %s, value %s before, %s after)\n", round, fieldTookIt ? "opened" : "MISSED",
                     typed.toRawUTF8(), before.toRawUTF8(), after.toRawUTF8());
        std::fflush (stdout);

        xdotool ({ "mousemove", "5", "5" });
        window->clearContentComponent();
        window.reset();
        editor.reset();
        keepLenientXErrorHandler();
        runMessageLoop (300.0);
    }

    audio.reset();
    plugin->releaseResources();

    std::printf ("opened %d, missed %d of %d clicks\n", opened, missed, rounds);
    return missed == 0 ? 0 : 3;
}
