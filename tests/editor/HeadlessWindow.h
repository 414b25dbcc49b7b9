#pragma once

#include "WindowFocus.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A window peer that needs no display. With it the editor is really showing: JUCE's own
// mouse source finds the component under the pointer and knows its buttons (what
// isMouseButtonDown asks), labels take keyboard focus and enter their modal state, and
// keys reach the focused text editor, all as on screen.
class HeadlessPeer : public juce::ComponentPeer,
                     public WindowFocusReporter
{
public:
    HeadlessPeer (juce::Component& window, int styleFlags) : juce::ComponentPeer (window, styleFlags) {}

    using juce::ComponentPeer::globalToLocal;
    using juce::ComponentPeer::localToGlobal;

    void* getNativeHandle() const override { return nullptr; }
    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    void setBounds (const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
    juce::Rectangle<int> getBounds() const override { return bounds; }
    juce::Point<float> localToGlobal (juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
    juce::Point<float> globalToLocal (juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }
    void setMinimised (bool) override {}
    bool isMinimised() const override { return false; }
    void setFullScreen (bool) override {}
    bool isFullScreen() const override { return false; }
    void setIcon (const juce::Image&) override {}
    bool contains (juce::Point<int> p, bool) const override { return bounds.withZeroOrigin().contains (p); }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    bool setAlwaysOnTop (bool) override { return false; }
    void toFront (bool) override {}
    void toBehind (juce::ComponentPeer*) override {}
    bool isFocused() const override { return focus == WindowFocus::inWindow; }
    void grabFocus() override { focus = WindowFocus::inWindow; }
    WindowFocus getWindowFocus() const override { return focus; }
    void repaint (const juce::Rectangle<int>& area) override { repainted.add (area); }
    void performAnyPendingRepaintsNow() override {}
    void setAlpha (float) override {}
    juce::StringArray getAvailableRenderingEngines() override { return {}; }
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}

    // Every area asked to be repainted, in the window's coordinates.
    juce::Array<juce::Rectangle<int>> repainted;

    // Where the window system gives the keys. A test moves them as a host or the user
    // does; asking for them back gets them, as with X.
    WindowFocus focus = WindowFocus::inWindow;

private:
    juce::Rectangle<int> bounds;
};

// The host's window around the editor, on the desktop through a HeadlessPeer.
class HeadlessWindow : public juce::Component
{
public:
    explicit HeadlessWindow (juce::Component& content)
    {
        setSize (content.getWidth(), content.getHeight());
        addAndMakeVisible (content);
        setVisible (true);
        addToDesktop (0);
    }

    ~HeadlessWindow() override
    {
        removeFromDesktop();
        removeAllChildren();
    }

    HeadlessPeer& peer() const { return *dynamic_cast<HeadlessPeer*> (getPeer()); }

protected:
    juce::ComponentPeer* createNewPeer (int styleFlags, void*) override { return new HeadlessPeer (*this, styleFlags); }
};
