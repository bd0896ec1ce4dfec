// The light-parameter scroll bars over the code listing and their handlers:
// each move rewrites the bar's line of mSRC and stores the value in the
// renderer, which the next frame lights with.
#include <array>
#include <cstdint>

#include "Listing.h"
#include "MyRenderer.h"
#include "RenderForm.h"

namespace {

using forms::TNotifyEvent;
using forms::TScrollBar;

// The form's members for the bars, in the order of listing::ScrollBars().
constexpr std::array<TScrollBar * TRenderForm::*, 25> kBarMembers = {
    &TRenderForm::sDIM,  &TRenderForm::sAMB0, &TRenderForm::sAMB1, &TRenderForm::sAMB2, &TRenderForm::sAMB3,
    &TRenderForm::sDIF0, &TRenderForm::sDIF1, &TRenderForm::sDIF2, &TRenderForm::sDIF3, &TRenderForm::sSPE0,
    &TRenderForm::sSPE1, &TRenderForm::sSPE2, &TRenderForm::sSPE3, &TRenderForm::sPos0, &TRenderForm::sPos1,
    &TRenderForm::sPos2, &TRenderForm::sPos3, &TRenderForm::sDir0, &TRenderForm::sDir1, &TRenderForm::sDir2,
    &TRenderForm::sSC,   &TRenderForm::sSE,   &TRenderForm::sLCA,  &TRenderForm::sLLA,  &TRenderForm::sLQA,
};

TNotifyEvent HandlerFor(TRenderForm* form, listing::Handler handler) {
    using H = listing::Handler;
    switch (handler) {
    case H::Complexity: return TNotifyEvent::Bind<&TRenderForm::sDIMChange>(form);
    case H::Ambient: return TNotifyEvent::Bind<&TRenderForm::sAMB0Change>(form);
    case H::Diffuse: return TNotifyEvent::Bind<&TRenderForm::sDIF0Change>(form);
    case H::Specular: return TNotifyEvent::Bind<&TRenderForm::sSPE0Change>(form);
    case H::Position: return TNotifyEvent::Bind<&TRenderForm::sPos0Change>(form);
    case H::PositionW: return TNotifyEvent::Bind<&TRenderForm::sPos3Change>(form);
    case H::Direction: return TNotifyEvent::Bind<&TRenderForm::sDir0Change>(form);
    case H::SpotCutoff: return TNotifyEvent::Bind<&TRenderForm::sSCChange>(form);
    case H::SpotExponent: return TNotifyEvent::Bind<&TRenderForm::sSEChange>(form);
    case H::ConstantAtt: return TNotifyEvent::Bind<&TRenderForm::sLCAChange>(form);
    case H::LinearAtt: return TNotifyEvent::Bind<&TRenderForm::sLLAChange>(form);
    case H::QuadraticAtt: return TNotifyEvent::Bind<&TRenderForm::sLQAChange>(form);
    }
    return {};
}

TScrollBar& BarOf(forms::TObject* sender) { return *static_cast<TScrollBar*>(sender); }

float Single(const listing::LineChange& change) { return static_cast<float>(change.value); }

}  // namespace

void TRenderForm::CreateLightControls() {
    mSRC->Lines().Assign(listing::InitialLines());

    const auto& designs = listing::ScrollBars();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const auto& d = designs[i];
        auto* bar = new TScrollBar(ScrollBox1);
        bar->Tag = d.tag;
        bar->SetMin(d.min);
        bar->SetMax(d.max);
        bar->SetPosition(d.position);
        bar->SetBounds(d.left, d.top, d.width, d.height);
        bar->PageSize = 0;
        bar->SmallChange = 1;
        bar->LargeChange = 1;
        bar->TabStop = false;
        if (d.ctl3d) bar->SetCtl3D(*d.ctl3d);
        // Bound last, so building the window runs no handler.
        bar->OnChange = HandlerFor(this, d.handler);
        this->*kBarMembers[i] = bar;
    }
}

void TRenderForm::sDIMChange(forms::TObject*) {
    const auto change = listing::ComplexityChange(sDIM->Position());
    mSRC->Lines().Put(change.line, change.text);
    if (Renderer) Renderer->Scene_Complexity = static_cast<std::int32_t>(change.value);
}

void TRenderForm::sAMB0Change(forms::TObject* Sender) {
    const auto& bar = BarOf(Sender);
    const auto change = listing::AmbientChange(bar.Position(), bar.Tag);
    mSRC->Lines().Put(change.line, change.text);
    if (Renderer) Renderer->Ambient[bar.Tag] = Single(change);
}

void TRenderForm::sDIF0Change(forms::TObject* Sender) {
    const auto& bar = BarOf(Sender);
    const auto change = listing::DiffuseChange(bar.Position(), bar.Tag);
    mSRC->Lines().Put(change.line, change.text);
    if (Renderer) Renderer->Diffuse[bar.Tag] = Single(change);
}

void TRenderForm::sSPE0Change(forms::TObject* Sender) {
    const auto& bar = BarOf(Sender);
    const auto change = listing::SpecularChange(bar.Position(), bar.Tag);
    mSRC->Lines().Put(change.line, change.text);
    if (Renderer) Renderer->Specular[bar.Tag] = Single(change);
}

void TRenderForm::sPos0Change(forms::TObject* Sender) {
    const auto& bar = BarOf(Sender);
    const auto change = listing::PositionChange(bar.Position(), bar.Tag);
    mSRC->Lines().Put(change.line, change.text);
    if (Renderer) Renderer->LightPosition[bar.Tag] = Single(change);
}

void TRenderForm::sPos3Change(forms::TObject*) {
    const auto change = listing::PositionWChange(sPos3->Position());
    mSRC->Lines().Put(change.line, change.text);
    if (Renderer) Renderer->LightPosition[3] = Single(change);
}

void TRenderForm::sDir0Change(forms::TObject* Sender) {
    const auto& bar = BarOf(Sender);
    const auto change = listing::DirectionChange(bar.Position(), bar.Tag);
    mSRC->Lines().Put(change.line, change.text);
    if (Renderer) Renderer->SpotDirection[bar.Tag] = Single(change);
}

void TRenderForm::sSCChange(forms::TObject*) {
    const auto change = listing::SpotCutoffChange(sSC->Position());
    mSRC->Lines().Put(change.line, change.text);
    if (Renderer) Renderer->SpotCutoff = Single(change);
}

void TRenderForm::sSEChange(forms::TObject*) {
    const auto change = listing::SpotExponentChange(sSE->Position());
    mSRC->Lines().Put(change.line, change.text);
    if (Renderer) Renderer->SpotExponent = Single(change);
}

void TRenderForm::sLCAChange(forms::TObject*) {
    const auto change = listing::ConstantAttChange(sLCA->Position());
    mSRC->Lines().Put(change.line, change.text);
    if (Renderer) Renderer->ConstantAttenuation = Single(change);
}

void TRenderForm::sLLAChange(forms::TObject*) {
    const auto change = listing::LinearAttChange(sLLA->Position());
    mSRC->Lines().Put(change.line, change.text);
    if (Renderer) Renderer->LinearAttenuation = Single(change);
}

void TRenderForm::sLQAChange(forms::TObject*) {
    const auto change = listing::QuadraticAttChange(sLQA->Position());
    mSRC->Lines().Put(change.line, change.text);
    if (Renderer) Renderer->QuadraticAttenuation = Single(change);
}
