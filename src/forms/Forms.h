// The form layer: forms, panels, memos, scroll boxes, scroll bars, labels,
// timers and the application object, on FLTK.
#pragma once

#include "forms/Application.h"
#include "forms/Classes.h"
#include "forms/Control.h"
#include "forms/Form.h"
#include "forms/Graphics.h"
#include "forms/KeyCodes.h"
#include "forms/Label.h"
#include "forms/Memo.h"
#include "forms/Panel.h"
#include "forms/ScrollBar.h"
#include "forms/ScrollBox.h"
#include "forms/Strings.h"
#include "forms/SysUtils.h"
#include "forms/Timer.h"
