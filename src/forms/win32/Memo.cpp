// SPDX-License-Identifier: MIT
#include "Memo.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "Scale.h"
#include "Win32Glue.h"

namespace forms {

namespace {

// No scroll bars of its own, like the original's memos: with word wrap off
// lines run past the memo's edge, and the wheel goes to the enclosing box.
// Without its automatic scrolls the control refuses a replacement that
// reaches past its edges.
DWORD EditStyle(bool wordWrap) {
    return ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | (wordWrap ? 0 : ES_AUTOHSCROLL);
}

// A changed line replaces the old one as a selection, which the control's
// default limit of typed text would cut short.
void Unlimit(HWND edit) { SendMessageA(edit, EM_SETLIMITTEXT, 0, 0); }

// A drag that selects past the memo's edges would scroll the control onto
// text the memo hides: Wine 8 and Windows through the control's timer, Wine
// 10 as the pointer moves. Under Wine, over the GL window, that scroll's copy
// of the pixels can wait for an exposure event that never comes and hang the
// program. The pointer is kept over the whole lines and characters in view,
// where neither scrolls: the drag selects what is in view.
LPARAM InView(HWND edit, HFONT font, LPARAM l) {
    RECT r{};
    SendMessageA(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
    const win32::FontMetrics metrics = win32::Measure(font);
    const int pitch = std::max(1, metrics.height);
    // Past the middle of a character cut by the right edge the caret would
    // land beyond it.
    const int right = std::max(int(r.left), int(r.right) - metrics.widest / 2 - 1);
    // Past the end of a wrapped line the caret stands at the start of the
    // next, and Wine 10 scrolls to that: the pointer stays above the last
    // whole line in view.
    const int lines = std::max(1, int(r.bottom - r.top) / pitch - 1);
    const int bottom = int(r.top) + lines * pitch - 1;
    const int x = std::clamp(int(static_cast<short>(LOWORD(l))), int(r.left), right);
    const int y = std::clamp(int(static_cast<short>(HIWORD(l))), int(r.top), bottom);
    return MAKELPARAM(x, y);
}

std::string EditText(const std::string& line) {
    std::string text;
    for (char c : line) {
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}

}  // namespace

// The lines and the edit control's text, kept in step: a changed line is
// replaced in place, so a selection elsewhere stays.
class TMemo::MemoLines : public TStrings {
public:
    explicit MemoLines(TMemo* owner) : owner_(owner) {}

    void Show() {
        std::string text;
        shown_.clear();
        for (int i = 0; i < Count(); ++i) {
            std::string line = EditText(Get(i));
            shown_.push_back(line.size());
            if (i) text += "\r\n";
            text += line;
        }
        SetWindowTextA(owner_->Native().hwnd, text.c_str());
    }

protected:
    void Changed() override { Show(); }

    void LineChanged(int i) override {
        if (std::size_t(i) >= shown_.size()) return Show();
        HWND edit = owner_->Native().hwnd;
        std::size_t start =
            std::accumulate(shown_.begin(), shown_.begin() + i, std::size_t(0)) + 2 * std::size_t(i);
        std::string line = EditText(Get(i));
        DWORD selStart = 0, selEnd = 0;
        SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), reinterpret_cast<LPARAM>(&selEnd));
        SendMessageA(edit, EM_SETSEL, start, start + shown_[i]);
        SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line.c_str()));
        SendMessageA(edit, EM_SETSEL, selStart, selEnd);
        shown_[i] = line.size();
        // Painted now, with the change that caused it (a bar's thumb paints
        // at once), not after the frames queued ahead of WM_PAINT.
        UpdateWindow(edit);
    }

private:
    TMemo* owner_;
    std::vector<std::size_t> shown_;  // each line's length in the control
};

TMemo::TMemo(TControl* parent)
    : TControl(parent, win32::Native("EDIT", EditStyle(true), kMemoSize)),
      lines_(std::make_unique<MemoLines>(this)) {
    Unlimit(Native().hwnd);
    Native().handler = [this](UINT message, WPARAM w, LPARAM l, LRESULT& result) {
        HWND edit = Native().hwnd;
        if (message != WM_MOUSEMOVE || GetCapture() != edit) return false;
        result = CallWindowProcA(Native().baseProc, edit, message, w, InView(edit, Native().font, l));
        return true;
    };
    StyleChanged();
}

TMemo::~TMemo() = default;

TStrings& TMemo::Lines() { return *lines_; }
const TStrings& TMemo::Lines() const { return *lines_; }

std::string TMemo::Text() const { return lines_->Text(); }

// The edit control's own pitch, which a stand-in for the dialog face (Wine's)
// may not share with the design.
int TMemo::LineHeight() const { return Unscaled(win32::LineHeight(Native().font), DisplayScale()); }

void TMemo::SetWordWrap(bool wrap) {
    if (wrap == wordWrap_) return;
    wordWrap_ = wrap;
    // An edit control takes its wrapping only when it is made: a new one
    // takes the old one's place, under the same siblings.
    NativeControl& n = Native();
    HWND old = n.hwnd;
    POINT p = win32::PositionInParent(old);
    RECT r;
    GetWindowRect(old, &r);
    DWORD style = DWORD(GetWindowLongPtrA(old, GWL_STYLE) & ~(ES_AUTOHSCROLL)) | EditStyle(wrap);
    HWND made = CreateWindowExA(0, "EDIT", "", style, p.x, p.y, r.right - r.left, r.bottom - r.top,
                                GetParent(old), nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!made) os::RaiseLastOSError();
    SetWindowPos(made, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    win32::Forget(n);
    DestroyWindow(old);
    n.hwnd = made;
    Unlimit(made);
    win32::Register(n);
    StyleChanged();
    lines_->Show();
}

void TMemo::StyleChanged() {
    TControl::StyleChanged();
    // A new font brings the control's margins for it, which for a scalable
    // face are wider than the bitmap face's: the designs fill their memos
    // to the edge.
    SendMessageA(Native().hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(0, 0));
}

}  // namespace forms
