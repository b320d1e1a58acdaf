// A top-level window: the parent of a form's controls, with the window lifecycle.
//
// A window is loaded while it exists and has not been unloaded; a WindowSet loads windows by
// name and raises Load. Unloading raises QueryUnload, then Unload; a handler of either may
// cancel. An unloaded window is hidden at once and can never be shown again; a window owned by
// a WindowSet is destroyed as posted work (posted_work.h) once control is back in the event
// loop, so a handler that unloads its own window runs to its end. Its caption is its text;
// Enter in a box that keeps it presses the window's default button. Positions and sizes are in
// twips (15 to the pixel), the size including the border that the window system reports once
// the window is shown; a child window of the multiple-document frame is placed within the
// frame's client area.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QPoint>
#include <QWidget>

#include "toolkit/control.h"

class QEventLoop;
class QMdiSubWindow;

namespace toolkit {

class CommandButton;

// Why a window is being unloaded.
enum class CloseReason {
    ControlMenu,    // the user closed it from its control menu
    Code,           // the program unloaded it
    SystemClosing,  // the windowing system is shutting down
    TaskList,       // the task list is ending the program
    FrameClosing,   // the multiple-document frame is closing
};

inline constexpr int kTwipsPerPixel = 15;

class Window : public QWidget, public Control {
public:
    Window();
    ~Window() override;

    const std::string& Name() const { return name_; }
    bool Loaded() const { return loaded_; }

    std::string Text() const override;
    void SetText(std::string_view text) override;

    // Shows the window and makes it the active one (nothing once unloaded).
    void Show();
    void Hide();
    // Shows the window modal to the application and returns when it is hidden or unloaded;
    // posted work is held meanwhile.
    void ShowModal();
    // Unloads the window; false when a QueryUnload or Unload handler cancelled, the window
    // then staying loaded.
    bool UnloadWindow(CloseReason reason = CloseReason::Code);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Move(int left, int top);
    void Resize(int width, int height);

    // A fixed dialog border: the size cannot be changed, and a child window of the frame has
    // no minimize or maximize button. Set before the window is put into the frame.
    void SetFixedDialogBorder() { fixedDialog_ = true; }
    bool FixedDialogBorder() const { return fixedDialog_; }

    void SetDefaultButton(CommandButton* button);
    void PressDefaultButton();

    void setVisible(bool visible) override;
    // A window placed by hand (no layout) asks for the size it was given, so that its frame's
    // container fits it.
    QSize sizeHint() const override;

    Event<> Load;
    Event<> Activate;
    Event<> Deactivate;
    Event<bool&, CloseReason> QueryUnload;  // cancel, reason
    Event<bool&> Unload;                    // cancel

protected:
    // The window that the window system's activation of this one makes active.
    virtual Window* ActivationTarget() { return this; }
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class WindowSet;

    void Release();
    // The frame's container of a child window (nullptr for a top-level one).
    QMdiSubWindow* Container() const;
    // What is placed and measured: the container of a child window, otherwise the window.
    QWidget& Outer();
    const QWidget& Outer() const;

    platform::Hwnd defaultButton_ = 0;
    std::string name_;
    bool loaded_ = true;
    bool unloading_ = false;
    QEventLoop* modalLoop_ = nullptr;
    bool releasePending_ = false;
    bool fixedDialog_ = false;
    std::optional<QPoint> placeOnShow_;     // a child's position set before its first showing
    std::function<void(Window&)> release_;  // hands an unloaded window back to its owner
};

}  // namespace toolkit
