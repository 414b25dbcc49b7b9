#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Kept apart from the tests: X's headers define names (None, Status) that clash with
// GoogleTest's.

// Whether JUCE has an X display open.
bool hasXDisplay();

// How many events Xlib has read and holds, undelivered.
int eventsInXlibQueue();

// Sends the window a press and a release of the left button at the point, in the
// window's coordinates, then waits for a reply, as any of JUCE's or the editor's queries
// does: Xlib reads the two events in with it and holds them, and the X connection is
// left with nothing to read.
void strandClick (const juce::ComponentPeer& peer, juce::Point<int> at);
