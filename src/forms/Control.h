// SPDX-License-Identifier: MIT
// TControl: the base of every visible component. It wraps one native
// control of the toolkit's half; the parent owns its children and deletes
// them with itself.
#pragma once

#include <memory>
#include <vector>

#include "Classes.h"
#include "Graphics.h"

namespace forms {

// The toolkit's part of a control; each half of the form layer defines it.
struct NativeControl;

enum class TAlign : std::uint8_t { None, Top, Client };

// The size, in device pixels, each kind of control is made with until its
// owner places it: the form library's defaults, the same in every half.
struct TDefaultSize {
    int width, height;
};
constexpr TDefaultSize kFormSize{320, 240};
constexpr TDefaultSize kPanelSize{185, 41};
constexpr TDefaultSize kScrollBoxSize{185, 41};
constexpr TDefaultSize kMemoSize{185, 89};
constexpr TDefaultSize kScrollBarSize{121, 16};
constexpr TDefaultSize kLabelSize{65, 13};

class TControl : public TObject {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    // Positions are relative to the parent's client area, in design pixels
    // (a 96-dpi screen's); the form layer scales them for the device.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const;
    void SetVisible(bool visible);

    // Top spans the parent's client width at the top; Client fills the
    // parent's client area. Kept when the parent changes size.
    void SetAlign(TAlign align);
    TAlign Align() const { return align_; }

    void SetColor(TColor color);
    TColor Color() const { return color_; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }

    TControl* Parent() const { return parent_; }
    const std::vector<TControl*>& Controls() const { return children_; }

    int Tag = 0;

    // The toolkit's part, for the form layer's half and its tests.
    NativeControl& Native() const { return *native_; }

    // Components without a visible part (timers) owned by this control.
    void Own(TObject* component);

protected:
    // Takes the native part, which must not belong to any parent yet, and
    // puts it into the parent's client area; its initial colour and font
    // come from the parent.
    TControl(TControl* parent, std::unique_ptr<NativeControl> native);

    // The native position of the client area's origin.
    virtual int ClientOriginX() const { return 0; }
    virtual int ClientOriginY() const { return 0; }
    // The client area in the control's own coordinates.
    virtual void ClientRect(int& x, int& y, int& w, int& h) const;
    // Device pixels per design pixel of the children's coordinates: the
    // layout's scale, unless the control lays its content out otherwise.
    virtual double ChildScaleX() const;
    virtual double ChildScaleY() const;

    // Applies colour and font to the widget.
    virtual void StyleChanged();
    // Lays out aligned children after a change of size.
    void Realign();
    virtual void BoundsChanged() {}

private:
    // Where the native part lies, in device pixels: x and y from the
    // parent's client origin (a form's from the screen's corner), and its
    // size (a form's, its client area's). Each half reads it from its own.
    void NativeBounds(int& x, int& y, int& w, int& h) const;
    double ScaleX() const;  // the device pixels per design pixel it lies in
    double ScaleY() const;
    void RestackAfter();

    TControl* parent_;
    std::unique_ptr<NativeControl> native_;
    std::vector<TControl*> children_;
    std::vector<std::unique_ptr<TObject>> components_;
    TAlign align_ = TAlign::None;
    TColor color_ = clBtnFace;
    TFont font_;

    friend class TForm;
};

}  // namespace forms
