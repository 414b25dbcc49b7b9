// Opening and closing the editor over and over, as a user toggling the plug-in's
// window does. Under AddressSanitizer a use after free or a leak in the editor's
// set-up or tear-down fails this test.
#include "MessageLoop.h"
#include "OpenEditor.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

TEST (EditorLifecycle, TwoHundredOpenCloseCyclesWhileAudioRuns)
{
    WendrelAudioProcessor processor;
    TestPlayHead playHead;
    processor.setPlayHead (&playHead);
    processor.prepareToPlay (44100.0, 256);

    juce::Random random (7);
    auto buffer = constantBuffer (2, 256, 0.25f);

    for (int cycle = 0; cycle < 200; ++cycle)
    {
        OpenEditor editor (processor);
        ASSERT_NE (editor.get(), nullptr);
        ASSERT_EQ (processor.getActiveEditor(), editor.get());

        // The editor lives while parameters move and audio advances the pass.
        auto& parameters = processor.getParameters();
        parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());
        processBlock (processor, buffer);

        // Painting every frame of every cycle would only repeat itself; a spread of
        // cycles paints, and some let the message loop run the editor's timers.
        if (cycle % 10 == 0)
            editor.paint();

        if (cycle % 40 == 0)
            runMessageLoop (20);
    }

    EXPECT_EQ (processor.getActiveEditor(), nullptr);
}
