// SPDX-License-Identifier: MIT
// The form layer: forms, panels, memos, scroll boxes, scroll bars, labels,
// timers and the application object, over the toolkit half the platform
// builds (fltk/ on Linux).
#pragma once

#include "Application.h"
#include "Classes.h"
#include "Control.h"
#include "Form.h"
#include "Graphics.h"
#include "KeyCodes.h"
#include "Label.h"
#include "Memo.h"
#include "Panel.h"
#include "Process.h"
#include "ScrollBar.h"
#include "ScrollBox.h"
#include "Strings.h"
#include "SysUtils.h"
#include "Timer.h"
