# SPDX-License-Identifier: MIT
"""The texts the program must show exactly, as the user reads them: each
line as drawn, trailing blanks included. The drawn-text checks read them."""

import gettext
import os

# The build's compiled English catalog, which renders the texts in English.
ENGLISH_CATALOG = os.path.join(os.environ.get("DUNREL_CATALOG_DIR", "build/locale"),
                               "en", "LC_MESSAGES", "dunrel.mo")
RULE = "-" * 32  # the key summary's separator, not a text to translate

# The key summary panel, one memo line each.
KEY_SUMMARY = [
    "T - Reset souradnic",
    "W- Pohyb vpred",
    "S - Pohyb vzad",
    "A - Pohyb vlevo",
    "D - Pohyb vpravo  ",
    "--------------------------------",
    "C - Drateny model",
    "--------------------------------",
    "H - Napoveda",
    "F - FPS ",
    "N - Nadpis",
    "Z - Zdrojaky",
    "M - Manual",
    "--------------------------------",
    "Q - Konec",
]

# The reference text on the light parameters, one memo line each.
REFERENCE = [
    "glLightf[v](GLenum light, GLenum pname, GLfloat [*]param) - nastavuje parametry ",
    "    svetelneho zdroje.",
    "    light - svetlo, jehoz parametry se nastavuji: konstanta GL_LIGHTi (i = 0, 1, 2, ...)",
    "    pname - nazev parametru, ktery se nastavuje",
    "    param - hodnota parametru; u glLightfv ukazatel na pole hodnot",
    "    ",
    "    Mozne nazvy parametru pname:",
    "        GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR - slozky barvy (R, G, B, A),",
    "               ktere udavaji intenzitu svetla pro jednotlive druhy osvetleni: okolni",
    "               (GL_AMBIENT), difuzni (GL_DIFFUSE) a zrcadlove, ktere vytvari odlesky",
    "               (GL_SPECULAR).",
    "",
    "        GL_POSITION - ctyrslozkovy vektor (x, y, z, w), poloha svetla. Je-li posledni",
    "               slozka 0, jde o smerove svetlo a uplatni se jen smer (x, y, z);",
    "               je-li 1, jde o bodove svetlo v zadane poloze. Poloha se transformuje",
    "               aktualni modelview matici.",
    "",
    "        GL_SPOT_DIRECTION - trislozkovy vektor (x, y, z), smer osy kuzele svetla.",
    "               Pouziva se jen pro GL_SPOT_CUTOFF mensi nez 180, tedy u svetla",
    "               s omezenym uhlem (reflektoru). Transformuje se modelview matici.",
    "",
    "        GL_SPOT_EXPONENT - ubytek svetla od stredu reflektoru k okraji: cislo",
    "               od 0 do 128, na ktere se umocnuje kosinus uhlu mezi osou reflektoru",
    "               a smerem k osvetlovanemu vrcholu. Cim vyssi exponent, tim ostrejsi",
    "               svetlo, a to bez ohledu na uhel GL_SPOT_CUTOFF.",
    "",
    "        GL_SPOT_CUTOFF - sirka reflektoru, uhel mezi osou a okrajem kuzele:",
    "               0 az 90 stupnu, nebo 180 pro svetlo, ktere sviti vsemi smery. Intenzita",
    "               svetla v kuzelu zavisi na exponentu i na utlumu.",
    "",
    "        GL_CONSTANT_ATTENTUATION, GL_LINEAR_ATTENTUATION, GL_QUADRATIC_ATTENTUATION",
    "               - utlum svetla se vzdalenosti od zdroje: konstantni, linearni",
    "               a kvadraticky soucinitel (const_at, lin_at, quad_at). U bodoveho",
    "               svetla se jeho intenzita nasobi faktorem utlumu, ktery se",
    "               pocita jako 1/(const_at + d*lin_at + d^2*quad_at), kde d je vzdalenost ",
    "               svetla od osvetlovaneho vrcholu.",
]

# The code listing as it starts, one memo line each; the scroll bars rewrite
# some of them.
LISTING = [
    "var position, direction, ",
    "      ambient, diffuse, specular: TVector4f;",
    "",
    "procedure Init;",
    "begin",
    "  glEnable(GL_LIGHTING);",
    "  glEnable(GL_LIGHT0);",
    "  Scene_Init;",
    "end;",
    "",
    "procedure Render;",
    "begin",
    "  Scene_Complexity:= 32;",
    "",
    "  ambient[0]:=0.1; ",
    "  ambient[1]:=0.1; ",
    "  ambient[2]:=0.1; ",
    "  ambient[3]:=0.1;",
    "",
    "  glLightfv(GL_LIGHT0,GL_AMBIENT,@ambient[0]);",
    "",
    "  diffuse[0]:=0.8; ",
    "  diffuse[1]:=0.8; ",
    "  diffuse[2]:=0.8; ",
    "  diffuse[3]:=0.8;",
    "",
    "  glLightfv(GL_LIGHT0,GL_DIFFUSE,@diffuse[0]);",
    "",
    "  specular[0]:=1;",
    "  specular[1]:=1;",
    "  specular[2]:=1;",
    "  specular[3]:=1;",
    "",
    "  glLightfv(GL_LIGHT0,GL_SPECULAR,@specular[0]);",
    "",
    "  position[0]:= 10; ",
    "  position[1]:= 5;",
    "  position[2]:= 10;   ",
    "  position[3]:= 1;",
    "",
    "  glLightfv(GL_LIGHT0,GL_POSITION,@position[0]);",
    "",
    "  direction[0]:= -1; ",
    "  direction[1]:= 0; ",
    "  direction[2]:= 0; ",
    "",
    "  glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION,@direction[0]);",
    "",
    "  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180);",
    "  glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 0);",
    "",
    "  glLightf(GL_LIGHT0,GL_CONSTANT_ATTENUATION, 0.5);",
    "",
    "  glLightf(GL_LIGHT0,GL_LINEAR_ATTENUATION, 0.08);",
    "",
    "  glLightf(GL_LIGHT0,GL_QUADRATIC_ATTENUATION, 0.001);",
    "",
    "  Scene_Draw;",
    "end;",
]


def english(lines):
    """The lines as the English catalog renders them; blank lines and rules
    stay as they are."""
    with open(ENGLISH_CATALOG, "rb") as f:
        catalog = gettext.GNUTranslations(f)
    return [catalog.gettext(line) if line.strip() and line != RULE else line for line in lines]
