#include "SysUtils.h"

namespace forms {

TFormatSettings FormatSettings;

}  // namespace forms
