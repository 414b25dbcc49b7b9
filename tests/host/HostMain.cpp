#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// The tests run on the main thread, which becomes JUCE's message thread, as in a host.
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
