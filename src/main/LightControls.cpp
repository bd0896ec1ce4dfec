// SPDX-License-Identifier: MIT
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

// Ties a handler id from the design table to the method of this form. Several bars can share one
// method, which then tells them apart by the Sender it receives. The form must outlive the bars'
// use of the event, since the binding refers to it.
TNotifyEvent HandlerFor(TRenderForm* form, listing::Handler handler) {
    using H = listing::Handler;
    // There is no default case, so a compiler that checks enum switches can point out a new
    // Handler value left without a method.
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

// The cast is unchecked: a handler that calls this must be given a TScrollBar as its sender, never
// null. CreateLightControls keeps to that by binding these handlers to scroll bars.
TScrollBar& BarOf(forms::TObject* sender) { return *static_cast<TScrollBar*>(sender); }

// One move of a bar: the new text on its line of the listing, then the value
// in the renderer's field (or its element `index`) when there is a renderer.
template <class T>
void Rewrite(TRenderForm& form, const listing::LineChange& change, T CmyRenderer::*field) {
    form.mSRC->Lines().Put(change.line, change.text);
    // The listing changes even without a renderer; just the store is skipped. The cast is the
    // single point where the extended value narrows to the field's type.
    if (form.Renderer) form.Renderer->*field = static_cast<T>(change.value);
}

// Chosen when the member is an array. The index is not range-checked, so the bars' tags must stay
// below N: up to 3 for the colours, up to 2 for the spot direction.
template <class T, std::size_t N>
void Rewrite(TRenderForm& form, const listing::LineChange& change, std::array<T, N> CmyRenderer::*field,
             int index) {
    form.mSRC->Lines().Put(change.line, change.text);
    if (form.Renderer) (form.Renderer->*field)[index] = static_cast<T>(change.value);
}

}  // namespace

// Fills the listing, then builds the bars from the design table. mSRC and ScrollBox1 must exist by
// now.
void TRenderForm::CreateLightControls() {
    // The handlers replace lines by number, so the full text has to be in place before a bar can
    // move.
    mSRC->Lines().Assign(listing::InitialLines());

    const auto& designs = listing::ScrollBars();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const auto& d = designs[i];
        auto* bar = new TScrollBar(ScrollBox1);
        // For a bar that shares its handler, the tag is the array element it controls, and so also
        // picks its line.
        bar->Tag = d.tag;
        bar->SetMin(d.min);
        bar->SetMax(d.max);
        bar->SetPosition(d.position);
        bar->SetBounds(d.left, d.top, d.width, d.height);
        // One step is 0.1 for a colour, 0.01 for a direction and 0.001 for an attenuation.
        bar->SmallChange = 1;
        bar->LargeChange = 1;
        bar->TabStop = false;
        // Tests whether a setting is present, not its value: an explicit false is applied too.
        if (d.ctl3d) bar->SetCtl3D(*d.ctl3d);
        // Bound last, so building the window runs no handler.
        bar->OnChange = HandlerFor(this, d.handler);
        // The index pairs design i with member i, so the two tables must be reordered together. A
        // handler such as sSCChange reads its bar through the member and would otherwise take
        // another bar's position.
        this->*kBarMembers[i] = bar;
    }
}

void TRenderForm::sDIMChange(forms::TObject*) {
    Rewrite(*this, listing::ComplexityChange(sDIM->Position()), &CmyRenderer::Scene_Complexity);
}

void TRenderForm::sAMB0Change(forms::TObject* Sender) {
    const TScrollBar& bar = BarOf(Sender);
    Rewrite(*this, listing::AmbientChange(bar.Position(), bar.Tag), &CmyRenderer::Ambient, bar.Tag);
}

// DrawLight takes its colour from the same array, so the first three bars also recolour the
// marker.
void TRenderForm::sDIF0Change(forms::TObject* Sender) {
    const TScrollBar& bar = BarOf(Sender);
    Rewrite(*this, listing::DiffuseChange(bar.Position(), bar.Tag), &CmyRenderer::Diffuse, bar.Tag);
}

void TRenderForm::sSPE0Change(forms::TObject* Sender) {
    const TScrollBar& bar = BarOf(Sender);
    Rewrite(*this, listing::SpecularChange(bar.Position(), bar.Tag), &CmyRenderer::Specular, bar.Tag);
}

// Handles x, y and z; w has a handler of its own because it is not scaled by ten.
void TRenderForm::sPos0Change(forms::TObject* Sender) {
    const TScrollBar& bar = BarOf(Sender);
    Rewrite(*this, listing::PositionChange(bar.Position(), bar.Tag), &CmyRenderer::LightPosition, bar.Tag);
}

// The element is fixed at 3 because this bar's tag is 0. DrawLight shows the marker for exactly 1.
void TRenderForm::sPos3Change(forms::TObject*) {
    Rewrite(*this, listing::PositionWChange(sPos3->Position()), &CmyRenderer::LightPosition, 3);
}

void TRenderForm::sDir0Change(forms::TObject* Sender) {
    const TScrollBar& bar = BarOf(Sender);
    Rewrite(*this, listing::DirectionChange(bar.Position(), bar.Tag), &CmyRenderer::SpotDirection, bar.Tag);
}

// The stored value is the mapped one: the bar's end position 91 stores 180, which DrawLight
// compares for exactly.
void TRenderForm::sSCChange(forms::TObject*) {
    Rewrite(*this, listing::SpotCutoffChange(sSC->Position()), &CmyRenderer::SpotCutoff);
}

void TRenderForm::sSEChange(forms::TObject*) {
    Rewrite(*this, listing::SpotExponentChange(sSE->Position()), &CmyRenderer::SpotExponent);
}

void TRenderForm::sLCAChange(forms::TObject*) {
    Rewrite(*this, listing::ConstantAttChange(sLCA->Position()), &CmyRenderer::ConstantAttenuation);
}

void TRenderForm::sLLAChange(forms::TObject*) {
    Rewrite(*this, listing::LinearAttChange(sLLA->Position()), &CmyRenderer::LinearAttenuation);
}

void TRenderForm::sLQAChange(forms::TObject*) {
    Rewrite(*this, listing::QuadraticAttChange(sLQA->Position()), &CmyRenderer::QuadraticAttenuation);
}
