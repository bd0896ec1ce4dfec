# SPDX-License-Identifier: MIT
# Writes the bytes of INPUT as the array that ProgramIcon.h declares.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from the program's PNG icon at build time.\n#include \"ProgramIcon.h\"\n\nconst unsigned char kProgramIcon[] = {\n${bytes}};\nconst std::size_t kProgramIconSize = ${size};\n")
