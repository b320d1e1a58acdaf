// The multiple-document frame: a window whose client area holds the program's child windows.
//
// A child window is shown, hidden, moved and unloaded as a top-level one; its position is
// within the frame's client area. The active window of the program is the frame's active child
// while it has one, otherwise the frame itself, so making a child active raises its Activate
// and the Deactivate of the one active before, under the rules of ActivationTracker.
#pragma once

#include <QMdiArea>

#include "toolkit/window.h"

class QMenuBar;

namespace toolkit {

class MdiFrame : public Window {
public:
    MdiFrame();
    // Hands its children back to their owners before the client area goes.
    ~MdiFrame() override;

    // Puts a window into the client area; it stays hidden until shown.
    void AddChild(Window& child);

    QMdiArea& ClientArea() { return area_; }
    QMenuBar& MenuBar() { return *menuBar_; }

protected:
    Window* ActivationTarget() override;

private:
    QMenuBar* menuBar_;
    QMdiArea area_;
};

}  // namespace toolkit
