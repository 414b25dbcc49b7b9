#pragma once

#include "MessageLoop.h"
#include "PluginEditor.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <memory>

// The editor keeps its timer and its skin copy private; this is the tests' way in.
struct EditorPaintTestAccess
{
    static RepaintTimer& timer (WendrelAudioProcessorEditor& e) { return *e.repaintTimer; }
    static const ScaledSkin& skin (const WendrelAudioProcessorEditor& e) { return e.scaledSkin; }
};

// The editor's children in the order it adds them, which is also their z-order.
enum class Child
{
    angleSlider, angleLabel, speedBpmSlider, speedBpmLabel, speedFreeSlider, speedFreeLabel, syncButton,
    volSlider, volLabel, pitchSlider, pitchLabel, verbSlider, verbLabel,
    inputSlider, inputLabel, mixSlider, mixLabel, outputSlider, outputLabel
};

constexpr int numChildren = 19;

// An editor opened on a processor the way the plug-in wrapper does it, and closed the
// same way: the processor is told before the editor goes.
struct EditorFixture : ::testing::Test
{
    void openEditor()
    {
        editor.reset (dynamic_cast<WendrelAudioProcessorEditor*> (processor.createEditorIfNeeded()));
        ASSERT_NE (editor, nullptr);
    }

    void closeEditor()
    {
        if (editor != nullptr)
            processor.editorBeingDeleted (editor.get());

        editor.reset();
    }

    void SetUp() override { openEditor(); }
    void TearDown() override { closeEditor(); }

    juce::Component& child (Child c) const { return *editor->getChildComponent ((int) c); }

    template <typename ComponentType>
    ComponentType& child (Child c) const
    {
        auto* component = dynamic_cast<ComponentType*> (editor->getChildComponent ((int) c));
        EXPECT_NE (component, nullptr) << "child " << (int) c;
        return *component;
    }

    juce::Slider& slider (Child c) const { return child<juce::Slider> (c); }
    juce::Label& label (Child c) const { return child<juce::Label> (c); }
    juce::ToggleButton& syncButton() const { return child<juce::ToggleButton> (Child::syncButton); }

    // Sets a parameter and reopens the editor, so the new editor starts from it.
    void reopenWith (const juce::String& id, float plainValue)
    {
        closeEditor();
        setPlainValue (processor, id, plainValue);
        openEditor();
    }

    WendrelAudioProcessor processor;
    std::unique_ptr<WendrelAudioProcessorEditor> editor;
};
