#pragma once

#include <cstdint>

// Windows of another X client, as a host makes them: its top-level window that holds the
// editor, windows of its own inside it, and other top-level windows. On a connection of
// their own; kept apart from the tests, as X's headers define names (None, Status) that
// clash with GoogleTest's.
class HostWindows
{
public:
    using Window = std::uint64_t;

    HostWindows();
    ~HostWindows();

    bool isConnected() const noexcept { return display != nullptr; }

    // A mapped window, inside the parent or, without one, at the top level.
    Window create (Window parent = 0, int width = 900, int height = 600);
    bool isViewable (Window window);

    // Gives the window the keyboard focus as a window manager or a host does, or, for 0,
    // leaves it to whichever window the pointer is in; waits until the X server has done it.
    void focus (Window window);

    // Moves the pointer to the point in the window, then clicks there: a press and a
    // release of the left button, sent to the window as the X server sends them.
    void clickAt (Window window, int x, int y);

private:
    void* display = nullptr;
};
