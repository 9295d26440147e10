// SPDX-License-Identifier: MIT
// The colours and symbols of the board picture, in palettes: the default one,
// and one for colour-blind players. The window chooses the palette; the view
// draws in whichever is current.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "plot/Canvas.h"

namespace velutorim {

// The default palette's colours, which stay as they are; the names also serve
// wherever only the default palette is meant.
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

// How a frame's band is drawn besides its colour: one solid band; dashes;
// dots; two thin lines; only its corners; solid with a triangle in its
// inner top-left corner.
enum class TFrameCue : uint8_t { fcSolid, fcDashed, fcDotted, fcDouble, fcCorners, fcTicked };

struct TFrameLook {
  TColor Color;
  TFrameCue Cue;
};

// Every colour the board picture uses, and the frames' cues.
struct TPalette {
  TColor Background;  // around the board, and the cells' outlines
  TColor GridLine;    // the grid's lines before the cells cover them
  TColor Pillar;
  TColor LitCell;  // also the board under the grid
  TColor UnlitCell;
  TColor Light;  // lamps and the light glyphs
  TColor Cross;
  std::array<TColor, 6> Remain;  // as RemainColors
  TFrameLook MarkLamp, MarkNoLamp, MarkReason, MarkWrong, MarkCheck, MarkRefused;
  TColor GhostChain, GhostSolution;
  TColor Cursor;

  // The cue of a frame drawn in Color: that of this palette's frame kind of
  // that colour, solid for a colour of no kind.
  constexpr TFrameCue CueOf(TColor Color) const;
};

// The frame kinds.
inline constexpr std::array<TFrameLook TPalette::*, 6> FrameKinds{
    &TPalette::MarkLamp,  &TPalette::MarkNoLamp, &TPalette::MarkReason,
    &TPalette::MarkWrong, &TPalette::MarkCheck,  &TPalette::MarkRefused};

constexpr TFrameCue TPalette::CueOf(TColor Color) const {
  for (const auto Kind : FrameKinds)
    if ((this->*Kind).Color == Color) return (this->*Kind).Cue;
  return TFrameCue::fcSolid;
}

inline constexpr TPalette DefaultPalette{
    .Background = clMaroon,
    .GridLine = clBlack,
    .Pillar = clBlack,
    .LitCell = clWhite,
    .UnlitCell = clPaleCyan,
    .Light = clRed,
    .Cross = clBlue,
    .Remain = RemainColors,
    .MarkLamp = {clMarkLamp, TFrameCue::fcSolid},
    .MarkNoLamp = {clMarkNoLamp, TFrameCue::fcSolid},
    .MarkReason = {clMarkReason, TFrameCue::fcSolid},
    .MarkWrong = {clMarkWrong, TFrameCue::fcSolid},
    .MarkCheck = {clMarkCheck, TFrameCue::fcSolid},
    .MarkRefused = {clMarkRefused, TFrameCue::fcSolid},
    .GhostChain = clGhostChain,
    .GhostSolution = clGhostSolution,
    .Cursor = clCursor,
};

// For colour-blind players: the numbers, frames, rings and cursor stay apart
// from each other and from the board's colours for red-blind, green-blind and
// blue-blind eyes as well as for the others (tests/view/ColorsTest.cpp
// measures how far). The board's own colours are the default ones: lamps and
// lit cells are told by their glyphs, crosses by theirs. Every frame kind
// also has a pattern of its own, so that a frame is known without another
// beside it to compare its colour with.
inline constexpr TPalette ColourBlindPalette{
    .Background = clMaroon,
    .GridLine = clBlack,
    .Pillar = clBlack,
    .LitCell = clWhite,
    .UnlitCell = clPaleCyan,
    .Light = clRed,
    .Cross = clBlue,
    // Met: white; then yellow, sky blue, salmon, mauve.
    .Remain = {clWhite, RGB(240, 215, 95), RGB(110, 205, 255), RGB(225, 120, 90),
               RGB(200, 110, 180), clBlack},
    .MarkLamp = {RGB(115, 200, 145), TFrameCue::fcSolid},      // green
    .MarkNoLamp = {RGB(255, 180, 15), TFrameCue::fcDashed},    // orange
    .MarkReason = {RGB(125, 140, 140), TFrameCue::fcDotted},   // grey
    .MarkWrong = {RGB(195, 0, 80), TFrameCue::fcDouble},       // crimson
    .MarkCheck = {RGB(0, 95, 140), TFrameCue::fcCorners},      // blue
    .MarkRefused = {RGB(195, 195, 100), TFrameCue::fcTicked},  // khaki
    .GhostChain = RGB(120, 40, 200),                           // purple
    .GhostSolution = RGB(15, 25, 110),                         // navy
    .Cursor = RGB(190, 115, 215),                              // orchid
};

enum TPaletteKind : uint8_t { pkDefault, pkColourBlind };

const TPalette& PaletteOf(TPaletteKind Kind);
// The palette the board is drawn in, pkDefault until SetPalette chooses
// another. Set from the interface thread only; a view already drawn is told
// by TBoardView::PaletteChanged.
const TPalette& Palette();
TPaletteKind PaletteKind();
void SetPalette(TPaletteKind Kind);

// The symbol of a lit cell without a lamp, by its Light: along its column,
// along its row, both.
inline const std::array<QString, 4> LightGlyphs{QStringLiteral("　"), QStringLiteral("│"),
                                                QStringLiteral("─"), QStringLiteral("┼")};
inline const QString LampGlyph = QStringLiteral("●");
inline const QString CrossGlyph = QStringLiteral("×");

}  // namespace velutorim
