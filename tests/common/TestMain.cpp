#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// The tests run on the main thread, which becomes JUCE's message thread, as in a host;
// the value-tree state, the editor and JUCE's plug-in hosting all need its message manager.
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
