#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cstdlib>

// The tests run on the main thread, which becomes JUCE's message thread, as in a host;
// the value-tree state, the editor and JUCE's plug-in hosting all need its message manager.
int main (int argc, char** argv)
{
    // Without a display named, JUCE tries :0, where the suite's own Xvfb may be running
    // for the tests that need one, and ends with it; the others stay headless.
    setenv ("DISPLAY", ":none", 0);

    juce::ScopedJuceInitialiser_GUI juce;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
