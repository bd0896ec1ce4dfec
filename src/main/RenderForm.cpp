// SPDX-License-Identifier: MIT
#include "RenderForm.h"

#include "FormTexts.h"
#include "MyRenderer.h"
#include "OsServices.h"

#include <stdexcept>
#include <system_error>

TRenderForm* RenderForm = nullptr;

namespace {

using forms::TFont;
using forms::TFontStyle;

const TFont kCaptionFont{"Arial", -19, TFontStyle::Bold, forms::clYellow};
const TFont kTealFont{"Arial", -19, TFontStyle::Bold, forms::clTeal};
const TFont kReadoutFont{"MS Sans Serif", -11, TFontStyle::Regular, forms::clYellow};
const TFont kMemoFont{"MS Sans Serif", -8, TFontStyle::Regular, forms::clYellow};

forms::TPanel* NewPanel(forms::TControl* parent, int l, int t, int w, int h, const TFont& font) {
    auto* panel = new forms::TPanel(parent);
    panel->SetBounds(l, t, w, h);
    panel->SetColor(forms::clBlack);
    panel->SetFont(font);
    return panel;
}

// The wrapping is set before the text: the memo lays its text out again at
// each change, measuring every character.
forms::TMemo* NewMemo(forms::TControl* parent, int l, int t, int w, int h,
                      const std::vector<std::string>& lines, bool wordWrap) {
    auto* memo = new forms::TMemo(parent);
    memo->SetBounds(l, t, w, h);
    memo->SetColor(forms::clBlack);
    memo->SetFont(kMemoFont);
    memo->SetWordWrap(wordWrap);
    memo->Lines().Assign(lines);
    return memo;
}

}  // namespace

TRenderForm::TRenderForm() {
    SetCaption("Kalvimo - Dunrel");
    SetColor(forms::clBlack);
    SetFont(TFont{"MS Sans Serif", -11, TFontStyle::Regular, forms::clWindowText});
    SetClientSize(928, 603);
    CenterOnScreen();
    KeyPreview = true;
    WindowState = forms::wsMaximized;

    pCaption = NewPanel(this, 0, 0, 928, 41, kCaptionFont);
    pCaption->SetAlign(forms::TAlign::Top);
    pCaption->SetCaption("Kalvimo - Dunrel ");

    pHelp = NewPanel(this, 0, 49, 113, 216, kTealFont);
    Memo1 = NewMemo(pHelp, 8, 8, 97, 201, KeySummaryLines(), true);

    pFPS = NewPanel(this, 872, 537, 57, 20, kReadoutFont);
    pFPS->SetAlignment(forms::TAlignment::LeftJustify);
    Label1 = new forms::TLabel(pFPS);
    Label1->SetBounds(3, 3, 23, 13);
    Label1->SetFont(kReadoutFont);
    Label1->SetCaption("FPS:");
    lFPS = new forms::TLabel(pFPS);
    lFPS->SetBounds(27, 3, 3, 13);
    lFPS->SetCaption("");

    pSrc = NewPanel(this, 576, 49, 353, 360, kCaptionFont);
    pSrc->SetBorderWidth(5);
    ScrollBox1 = new forms::TScrollBox(pSrc);
    ScrollBox1->SetAlign(forms::TAlign::Client);
    ScrollBox1->SetHorzScrollBarColor(forms::clYellow);
    mSRC = NewMemo(ScrollBox1, 0, 0, 325, 800, {}, true);
    CreateLightControls();

    pManual = NewPanel(this, 0, 280, 428, 321, kTealFont);
    pManual->SetBorderWidth(8);
    ScrollBox2 = new forms::TScrollBox(pManual);
    ScrollBox2->SetAlign(forms::TAlign::Client);
    ScrollBox2->SetBorderStyle(forms::TScrollBox::TBorderStyle::Single);
    Memo3 = NewMemo(ScrollBox2, 0, 0, 390, 500, ReferenceLines(), false);
    // The wheel and the scroll bars move the texts by whole lines, so the
    // light-parameter bars stay on their lines' rows.
    ScrollBox1->SetLineStep(mSRC->LineHeight());
    ScrollBox2->SetLineStep(Memo3->LineHeight());

    Timer1 = new forms::TTimer(this);
    Timer1->OnTimer = forms::TNotifyEvent::Bind<&TRenderForm::Timer1Timer>(this);

    OnCreate = forms::TNotifyEvent::Bind<&TRenderForm::FormCreate>(this);
    OnDestroy = forms::TNotifyEvent::Bind<&TRenderForm::FormDestroy>(this);
    OnDeactivate = forms::TNotifyEvent::Bind<&TRenderForm::FormDeactivate>(this);
    OnResize = forms::TNotifyEvent::Bind<&TRenderForm::FormResize>(this);
    // Replaced by the renderer's handler once there is a renderer.
    OnKeyPress = forms::TKeyPressEvent::Bind<&TRenderForm::FormKeyPress>(this);
}

TRenderForm::~TRenderForm() = default;

void TRenderForm::FormCreate(forms::TObject*) {
    ShowMaximized();
    UseFullStopForDecimals();
    MoveFPSToCorner();
    MoveSrcToRightEdge();
    MoveManualToBottom();
    CreateRenderer();
    HandViewSize();
    BindInputToRenderer();
    ResumeRenderer();
}

// The design lays the form out once, for a screen that never changes. A
// projector plugged in or a VNC view resized changes it under the running
// program: the panels go back to the new edges, and the picture is rebuilt
// for the new size at the next frame, or every control may end off-screen.
void TRenderForm::FormResize(forms::TObject*) {
    MoveFPSToCorner();
    MoveSrcToRightEdge();
    MoveManualToBottom();
    if (!Renderer) return;
    HandViewSize();
    Renderer->ResizePending = true;
}

void TRenderForm::ShowMaximized() { os::ShowWindow(Handle(), os::SwShowMaximized); }

void TRenderForm::UseFullStopForDecimals() { forms::FormatSettings.DecimalSeparator = '.'; }

void TRenderForm::MoveFPSToCorner() {
    pFPS->SetLeft(ClientWidth() - pFPS->Width());
    pFPS->SetTop(ClientHeight() - pFPS->Height());
}

void TRenderForm::MoveSrcToRightEdge() { pSrc->SetLeft(ClientWidth() - pSrc->Width()); }

void TRenderForm::MoveManualToBottom() { pManual->SetTop(ClientHeight() - pManual->Height()); }

void TRenderForm::CreateRenderer() {
    try {
        Renderer = new CmyRenderer(Handle());
    } catch (...) {
        // Nothing will draw the picture, so the form paints its black.
        SetOpaque(true);
        throw;
    }
}

void TRenderForm::HandViewSize() {
    Renderer->ViewWidth = ClientPixelWidth();
    Renderer->ViewHeight = ClientPixelHeight();
}

void TRenderForm::BindInputToRenderer() {
    CGLR* r = Renderer;
    OnMouseDown = forms::TMouseEvent::Bind<&CGLR::MouseDown>(r);
    OnMouseUp = forms::TMouseEvent::Bind<&CGLR::MouseUp>(r);
    OnMouseMove = forms::TMouseMoveEvent::Bind<&CGLR::MouseMove>(r);
    OnKeyPress = forms::TKeyPressEvent::Bind<&CGLR::KeyPress>(r);
    OnKeyDown = forms::TKeyEvent::Bind<&CGLR::KeyDown>(r);
    OnKeyUp = forms::TKeyEvent::Bind<&CGLR::KeyUp>(r);
}

void TRenderForm::ResumeRenderer() {
    try {
        Renderer->Resume();
    } catch (const std::system_error& e) {
        SetOpaque(true);
        throw std::runtime_error(
            os::Filled(os::Translate("The render thread could not be started: %s."), {e.code().message()}));
    }
}

void TRenderForm::FormDestroy(forms::TObject*) {
    if (!Renderer) return;
    Renderer->Terminate();
    Renderer->Free();  // waits for the thread, running its last steps
    Renderer = nullptr;
}

void TRenderForm::FormDeactivate(forms::TObject*) {
    if (!Renderer) return;
    // The ups of what is held now go to another window: deliver them here,
    // or a walk key walks on and a drag turns on with nothing held.
    CGLR* r = Renderer;
    for (int code = 0; code < 65536; ++code) {
        if (!r->Keys[code]) continue;
        forms::Word key = static_cast<forms::Word>(code);
        r->KeyUp(this, key, 0);
    }
    // Middle first: the left button counts as the middle slot while the
    // right one is down, so each release must find the slot it names.
    const forms::TMouseButton buttons[] = {forms::mbMiddle, forms::mbRight, forms::mbLeft};
    const int slots[] = {CGLR::kMiddle, CGLR::kRight, CGLR::kLeft};
    for (int i = 0; i < 3; ++i)
        if (r->ButtonDown[slots[i]])
            r->MouseUp(this, buttons[i], 0, r->LastPos[slots[i]].x, r->LastPos[slots[i]].y);
}

void TRenderForm::Timer1Timer(forms::TObject*) {
    if (Renderer) lFPS->SetCaption(FormatRate(Renderer->FPS));
}

void TRenderForm::FormKeyPress(forms::TObject*, char& Key) {
    if (Key == 'q' || Key == 'Q') Close();
}
