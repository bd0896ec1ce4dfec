// SPDX-License-Identifier: MIT
// TRenderForm: the program's one window. A borderless black full-screen form
// whose client area the renderer draws into, with five panels floating over
// the picture.
#pragma once

#include "Forms.h"

class CmyRenderer;

class TRenderForm : public forms::TForm {
public:
    TRenderForm();
    ~TRenderForm() override;

    forms::TPanel* pCaption = nullptr;
    forms::TPanel* pHelp = nullptr;
    forms::TMemo* Memo1 = nullptr;
    forms::TPanel* pFPS = nullptr;
    forms::TLabel* Label1 = nullptr;
    forms::TLabel* lFPS = nullptr;
    forms::TPanel* pSrc = nullptr;
    forms::TScrollBox* ScrollBox1 = nullptr;
    forms::TMemo* mSRC = nullptr;
    forms::TPanel* pManual = nullptr;
    forms::TScrollBox* ScrollBox2 = nullptr;
    forms::TMemo* Memo3 = nullptr;
    forms::TTimer* Timer1 = nullptr;

    forms::TScrollBar* sDIM = nullptr;
    forms::TScrollBar* sAMB0 = nullptr;
    forms::TScrollBar* sAMB1 = nullptr;
    forms::TScrollBar* sAMB2 = nullptr;
    forms::TScrollBar* sAMB3 = nullptr;
    forms::TScrollBar* sDIF0 = nullptr;
    forms::TScrollBar* sDIF1 = nullptr;
    forms::TScrollBar* sDIF2 = nullptr;
    forms::TScrollBar* sDIF3 = nullptr;
    forms::TScrollBar* sSPE0 = nullptr;
    forms::TScrollBar* sSPE1 = nullptr;
    forms::TScrollBar* sSPE2 = nullptr;
    forms::TScrollBar* sSPE3 = nullptr;
    forms::TScrollBar* sPos0 = nullptr;
    forms::TScrollBar* sPos1 = nullptr;
    forms::TScrollBar* sPos2 = nullptr;
    forms::TScrollBar* sPos3 = nullptr;
    forms::TScrollBar* sDir0 = nullptr;
    forms::TScrollBar* sDir1 = nullptr;
    forms::TScrollBar* sDir2 = nullptr;
    forms::TScrollBar* sSC = nullptr;
    forms::TScrollBar* sSE = nullptr;
    forms::TScrollBar* sLCA = nullptr;
    forms::TScrollBar* sLLA = nullptr;
    forms::TScrollBar* sLQA = nullptr;

    void FormCreate(forms::TObject* Sender);
    void FormDestroy(forms::TObject* Sender);
    // Releases every key and button the renderer holds.
    void FormDeactivate(forms::TObject* Sender);
    void Timer1Timer(forms::TObject* Sender);
    // Lays the form out again for the screen's new size.
    void FormResize(forms::TObject* Sender);

    // The light-parameter scroll bars' handlers.
    void sDIMChange(forms::TObject* Sender);
    void sAMB0Change(forms::TObject* Sender);
    void sDIF0Change(forms::TObject* Sender);
    void sSPE0Change(forms::TObject* Sender);
    void sPos0Change(forms::TObject* Sender);
    void sPos3Change(forms::TObject* Sender);
    void sDir0Change(forms::TObject* Sender);
    void sSCChange(forms::TObject* Sender);
    void sSEChange(forms::TObject* Sender);
    void sLCAChange(forms::TObject* Sender);
    void sLLAChange(forms::TObject* Sender);
    void sLQAChange(forms::TObject* Sender);

    // Null when no rendering context could be made.
    CmyRenderer* Renderer = nullptr;

private:
    // Lets the user quit with Q when no renderer could be made.
    void FormKeyPress(forms::TObject* Sender, char& Key);

    // FormCreate's steps, in its order.
    void ShowMaximized();
    void UseFullStopForDecimals();
    void MoveFPSToCorner();
    void MoveSrcToRightEdge();
    void MoveManualToBottom();
    void CreateRenderer();
    // The viewport is the client area in the device's pixels.
    void HandViewSize();
    void BindInputToRenderer();
    void ResumeRenderer();

    // Fills mSRC with the listing and lays the scroll bars over it, binding
    // each handler only after its position is set.
    void CreateLightControls();
};

extern TRenderForm* RenderForm;
