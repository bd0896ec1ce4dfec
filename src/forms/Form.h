// SPDX-License-Identifier: MIT
// TForm: a top-level window. It leaves its client area unpainted unless
// made opaque, since a renderer draws there; panels over it are child
// windows. Key events are previewed before the focused control when
// KeyPreview is on; mouse events reach the form's handlers only where the
// pointer is over no child control.
#pragma once

#include <string>
#include <string_view>

#include "Control.h"
#include "OsServices.h"

namespace forms {

enum TWindowState : std::uint8_t { wsNormal, wsMaximized };

class TForm : public TControl {
public:
    TForm();
    ~TForm() override;

    bool KeyPreview = false;
    // Read when the native window is made: a maximised form appears
    // borderless and covering the screen from its first map on.
    TWindowState WindowState = wsNormal;
    TNotifyEvent OnCreate, OnDestroy;
    // The window lost the keyboard focus: the key-ups and button-ups of
    // whatever is held now go to another window.
    TNotifyEvent OnDeactivate;
    // The window changed size once created: the screen under it changed.
    TNotifyEvent OnResize;
    // Positions in design pixels, like every other of the form layer's.
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TKeyEvent OnKeyDown, OnKeyUp;
    TKeyPressEvent OnKeyPress;

    // The native window, created if it does not exist yet.
    os::HWND Handle();
    void Show();
    // The close request: for the main form it ends the message loop. The
    // window manager's close button and the close key take this path;
    // Escape does not close.
    void Close();
    bool CloseRequested() const { return closeRequested_; }

    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    void SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }
    // The client area in the device's own pixels, however the layout is
    // scaled: the size of a picture drawn into the window.
    int ClientPixelWidth() const;
    int ClientPixelHeight() const;
    void CenterOnScreen();

    void SetCaption(std::string_view caption);
    const std::string& Caption() const { return caption_; }
    // Paint Color under the controls; off by default.
    void SetOpaque(bool opaque);

private:
    class FormWindow;
    friend class TApplication;
    friend class FormWindow;
    void DoCreate();
    void DoDestroy();
    // While OnCreate lays the panels out none of them paints; released, the
    // visible ones appear together in their places.
    void HoldPanels(bool hold);
    // A change of size, from the window system: the aligned controls follow
    // and, once the form is created, OnResize runs.
    void Resized();
    // Key events, from the preview or from the window itself; false when a
    // handler swallowed the key.
    bool KeyDown();
    bool KeyUp();

    std::string caption_;
    bool closeRequested_ = false;
    bool created_ = false;
    bool destroyed_ = false;
};

}  // namespace forms
