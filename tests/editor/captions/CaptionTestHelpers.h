#pragma once

#include "EditorTestHelpers.h"
#include "HeadlessWindow.h"
#include "Parameters.h"
#include "ValueTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace CaptionControls
{
    // The nine sliders with their captions.
    struct Control
    {
        const char* name;
        Child slider;
        Child label;
        const juce::String& id;
        const char* caption;
    };

    inline const Control angle { "angle", Child::angleSlider, Child::angleLabel, Parameters::angleId, "ANGLE" };
    inline const Control speedBpm { "speedBpm", Child::speedBpmSlider, Child::speedBpmLabel, Parameters::speedBpmId, "SPEED" };
    inline const Control speedFree { "speedFree", Child::speedFreeSlider, Child::speedFreeLabel, Parameters::speedFreeId, "SPEED" };
    inline const Control vol { "vol", Child::volSlider, Child::volLabel, Parameters::volId, "VOL" };
    inline const Control pitch { "pitch", Child::pitchSlider, Child::pitchLabel, Parameters::pitchId, "PITCH" };
    inline const Control verb { "verb", Child::verbSlider, Child::verbLabel, Parameters::verbId, "VERB" };
    inline const Control input { "input", Child::inputSlider, Child::inputLabel, Parameters::inputId, "IN" };
    inline const Control mix { "mix", Child::mixSlider, Child::mixLabel, Parameters::mixId, "MIX" };
    inline const Control output { "output", Child::outputSlider, Child::outputLabel, Parameters::outputId, "OUT" };

    inline const Control* const allControls[] { &angle, &speedBpm, &speedFree, &vol, &pitch, &verb, &input, &mix, &output };
}


// Counts what the host hears of the parameters: changes, and change gestures.
struct HostRecorder : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { ++changes[index]; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++gestures; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { ++gestures; }

    void reset()
    {
        changes.clear();
        gestures = 0;
    }

    std::map<int, int> changes;
    int gestures = 0;
};

// The editor in its window, and the user's hands: the mouse through the peer's mouse
// source, the keyboard through the peer's key handling, messages pumped where JUCE posts
// them (a text editor's Return, Escape and focus loss arrive as posted messages).
struct CaptionFixture : EditorFixture
{
    void SetUp() override
    {
        EditorFixture::SetUp();
        window = std::make_unique<HeadlessWindow> (*editor);
        processor.addListener (&host);
    }

    void TearDown() override
    {
        processor.removeListener (&host);
        window.reset();
        EditorFixture::TearDown();
    }

    // A new editor in a new window, for a case that must start from the captions.
    void reopen()
    {
        window.reset();
        closeEditor();
        openEditor();
        window = std::make_unique<HeadlessWindow> (*editor);
        host.reset();
    }

    // Shows the control's speed pair, when it has one, so the mouse can reach it.
    void makeReachable (const CaptionControls::Control& c)
    {
        if (&c == &CaptionControls::speedBpm || &c == &CaptionControls::speedFree)
            hostSets (Parameters::speedSyncId, &c == &CaptionControls::speedBpm ? 1.0f : 0.0f);
    }

    int notificationsOf (const juce::String& id)
    {
        return host.changes[processor.apvts.getParameter (id)->getParameterIndex()];
    }

    // Sets a parameter as the host does, on this (the message) thread.
    void hostSets (const juce::String& id, float plain)
    {
        setPlainValue (processor, id, plain);
        deliverPendingMessages();
    }

    juce::Point<float> centreOf (const juce::Component& c) const
    {
        return editor->getLocalArea (&c, c.getLocalBounds()).getCentre().toFloat();
    }

    void mouse (juce::Point<float> position, bool buttonDown, int millisecondsLater)
    {
        eventTime += millisecondsLater;
        const auto mods = buttonDown ? juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier)
                                     : juce::ModifierKeys();
        window->peer().handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, mods,
                                         juce::MouseInputSource::defaultPressure,
                                         juce::MouseInputSource::defaultOrientation, eventTime);
        deliverPendingMessages();
    }

    // Presses come long after the last event, so no two clicks make a double click; the
    // rest follow quickly, as JUCE counts a button held for long as a drag.
    void press (juce::Point<float> at) { mouse (at, true, 1000); }
    void dragTo (juce::Point<float> at) { mouse (at, true, 20); }
    void release (juce::Point<float> at) { mouse (at, false, 20); }

    void click (const juce::Component& c)
    {
        press (centreOf (c));
        release (centreOf (c));
    }

    // Opens the caption's inline editor with a click, as a user does.
    void openCaptionEditor (juce::Label& caption)
    {
        click (caption);
        EXPECT_NE (caption.getCurrentTextEditor(), nullptr) << "a click left " << caption.getText() << " closed";
    }

    void type (const juce::String& text)
    {
        for (auto character : text)
        {
            window->peer().handleKeyPress (juce::KeyPress ((int) character, {}, character));
            deliverPendingMessages();
        }
    }

    void pressKey (int keyCode)
    {
        window->peer().handleKeyPress (juce::KeyPress (keyCode));
    }

    void waitUntilClosed (juce::Label& caption)
    {
        runMessageLoop (1000, [&] { return caption.getCurrentTextEditor() == nullptr; });
        EXPECT_EQ (caption.getCurrentTextEditor(), nullptr) << "the inline editor stayed open";
    }

    // The ways a user ends an edit: three commit it, Escape discards it.
    enum class Close { returnKey, clickElsewhere, focusLoss, escape };

    static juce::String nameOf (Close how)
    {
        const char* names[] { "Return", "a click elsewhere", "focus loss", "Escape" };
        return names[(int) how];
    }

    void endEdit (juce::Label& caption, Close how)
    {
        switch (how)
        {
            case Close::returnKey:      pressKey (juce::KeyPress::returnKey); break;
            case Close::escape:         pressKey (juce::KeyPress::escapeKey); break;
            case Close::clickElsewhere: press (emptySpot); release (emptySpot); break;
            case Close::focusLoss:      window->peer().handleFocusLoss(); break;
        }

        waitUntilClosed (caption);
    }

    // A place in the window with no control on it.
    const juce::Point<float> emptySpot { 400.0f, 250.0f };

    float value (const juce::String& id) const { return plainValue (processor, id); }

    std::unique_ptr<HeadlessWindow> window;
    HostRecorder host;
    juce::int64 eventTime = juce::Time::currentTimeMillis();
};
