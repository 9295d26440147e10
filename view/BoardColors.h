// The colours and symbols of the board picture.
#pragma once

#include <QString>
#include <array>

#include "plot/Canvas.h"

namespace velutorim {

inline constexpr TColor clMaroon = RGB(128, 0, 0);
inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clWhite = RGB(255, 255, 255);
inline constexpr TColor clRed = RGB(255, 0, 0);
inline constexpr TColor clBlue = RGB(0, 0, 255);
inline constexpr TColor clPaleCyan = RGB(236, 255, 255);
inline constexpr TColor clLime = RGB(0, 255, 0);
inline constexpr TColor clFuchsia = RGB(255, 0, 255);
inline constexpr TColor clAqua = RGB(0, 255, 255);
inline constexpr TColor clYellow = RGB(255, 255, 0);

// The frames the window lays over cells: apart from each other and from the
// board's own colours (the red of lamps and light, the blue of a cross, the
// numbers' colours, the fills), so that each is told at a glance. The words
// that name them are the window's (app/Texts.cpp).
inline constexpr TColor clMarkLamp = RGB(0, 150, 0);        // a lamp goes here: green
inline constexpr TColor clMarkNoLamp = RGB(255, 140, 0);    // no lamp here: orange
inline constexpr TColor clMarkReason = RGB(120, 120, 120);  // what the reason rests on: grey
inline constexpr TColor clMarkWrong = RGB(200, 0, 100);     // a wrong mark: crimson
inline constexpr TColor clMarkCheck = RGB(0, 128, 255);     // the check's cells: sky blue
inline constexpr TColor clMarkRefused = RGB(195, 180, 90);  // why a lamp was refused: khaki
// Light marks (rings) of what is shown without being played: the steps of a
// "what if", and a solution's lamps or a suggested number.
inline constexpr TColor clGhostChain = RGB(120, 40, 200);     // purple
// The cell cursor's frame, around its cell over the grid lines.
inline constexpr TColor clCursor = RGB(210, 120, 210);  // orchid
inline constexpr TColor clGhostSolution = RGB(0, 0, 80);      // navy

// A pillar's number in the colour of the lamps it still lacks; white when its
// count is exactly met. Entry 5 belongs to unnumbered pillars, which show no text.
inline constexpr std::array<TColor, 6> RemainColors{clWhite, clLime,   clFuchsia,
                                                    clAqua,  clYellow, clBlack};

// The symbol of a lit cell without a lamp, by its Light: along its column,
// along its row, both.
inline const std::array<QString, 4> LightGlyphs{QStringLiteral("　"), QStringLiteral("│"),
                                                QStringLiteral("─"), QStringLiteral("┼")};
inline const QString LampGlyph = QStringLiteral("●");
inline const QString CrossGlyph = QStringLiteral("×");

}  // namespace velutorim
