// SPDX-License-Identifier: MIT
// The one scale of the layout: the design is laid out in pixels of a 96-dpi
// screen, the device may have more. Form layer only: what lies above it
// speaks design pixels, and the halves turn them into the device's where
// they hand them to the toolkit.
#pragma once

#include <optional>
#include <string>

namespace forms {

// dpi / 96 to the nearest quarter, never below 1; 1 for a dpi that is not a
// positive number (the desktop published none).
double ScaleForDpi(double dpi);

// A scale the user asked for: a number from 1 to 4, to the nearest quarter;
// nothing for any other text.
std::optional<double> ParseScale(const char* text);

// The scale to use: the user's override if set, else the desktop's dpi
// (0 when it publishes none), else a whole-number scale that the desktop
// asks every toolkit for, else 1. Every source gives a scale from 1 to 4;
// one that says anything else gives 1 and a line for the user in
// `complaint`. A dpi under 96 gives 1 and no line.
double ChooseScale(const char* override, double desktopDpi, const char* wholeScale, std::string& complaint);

// The scale in use, 1 until set. Read by the halves only.
double DisplayScale();
void SetDisplayScale(double scale);
// Asks the desktop and the environment once; the application does it as
// it initialises.
void ReadDisplayScale();

// A design coordinate (an edge, or a size from 0) in device pixels, halves
// rounded up. Edges are scaled, not sizes, so that neighbours stay
// neighbours and a control flush with its parent's edge stays flush.
int Scaled(int design, double scale);
// The device length of a span from `start`, so that its end is Scaled(end).
int ScaledLength(int start, int length, double scale);
// The design coordinate of a device one: Unscaled(Scaled(x)) is x.
int Unscaled(int device, double scale);

}  // namespace forms
