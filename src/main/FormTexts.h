// SPDX-License-Identifier: MIT
// The window's fixed texts and the frame-rate readout.
#pragma once

#include <string>
#include <vector>

// The key summary panel, one entry per memo line.
const std::vector<std::string>& KeySummaryLines();

// The reference text on glLightf[v] and its parameter names, one entry per
// memo line.
const std::vector<std::string>& ReferenceLines();

// The readout of a frame rate: one digit after the decimal point and at most
// three significant digits ("64.1", "9.9", "123.0"); from 1000 on, exponent
// notation with three significant digits ("1.23E+03"). Written with
// forms::FormatSettings.DecimalSeparator, whatever the C library's locale.
std::string FormatRate(double fps);
