#include "forms/SysUtils.h"

namespace forms {

TFormatSettings FormatSettings;

}  // namespace forms
