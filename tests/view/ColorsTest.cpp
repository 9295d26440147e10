// SPDX-License-Identifier: MIT
// The frames laid over cells are told apart at a glance: from each other and
// from the board's own colours (glyphs and fills), as distances in CIELAB.
// The colour-blind palette keeps them apart for eyes lacking one kind of cone
// too, as a simulation of such eyes sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "view/BoardColors.h"

namespace velutorim::test {
namespace {

using TLinear = std::array<double, 3>;

// The linear RGB of an sRGB colour.
TLinear Linear(TColor C) {
  const auto Channel = [](int V) {
    const double c = V / 255.0;
    return c > 0.04045 ? std::pow((c + 0.055) / 1.055, 2.4) : c / 12.92;
  };
  return {Channel(C & 0xFF), Channel((C >> 8) & 0xFF), Channel((C >> 16) & 0xFF)};
}

// CIE L*a*b* of a linear RGB colour (D65).
std::array<double, 3> Lab(const TLinear& L) {
  const auto [R, G, B] = L;
  const double X = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047;
  const double Y = 0.2126 * R + 0.7152 * G + 0.0722 * B;
  const double Z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
  const auto F = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * F(Y) - 16, 500 * (F(X) - F(Y)), 200 * (F(Y) - F(Z))};
}

std::array<double, 3> Lab(TColor C) {
  return Lab(Linear(C));
}

double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

double Distance(TColor A, TColor B) {
  return Distance(Lab(A), Lab(B));
}

TEST(MarkColors, AreApartFromEachOtherAndFromTheBoardsOwn) {
  const std::pair<const char*, TColor> Marks[] = {
      {"lamp", clMarkLamp},   {"no lamp", clMarkNoLamp}, {"reason", clMarkReason},
      {"wrong", clMarkWrong}, {"check", clMarkCheck},    {"refused", clMarkRefused},
      {"chain", clGhostChain}, {"solution", clGhostSolution}, {"cell cursor", clCursor},
  };
  const std::pair<const char*, TColor> Board[] = {
      {"lamp and light", clRed}, {"cross", clBlue},   {"number met", clWhite},
      {"1 missing", clLime},     {"2", clFuchsia},    {"3", clAqua},
      {"4", clYellow},           {"pillar", clBlack}, {"unlit cell", clPaleCyan},
      {"background", clMaroon},
  };
  constexpr double Apart = 40;  // well beyond colours a glance confuses
  for (const auto& [Name, Color] : Marks) {
    for (const auto& [Other, OtherColor] : Board)
      EXPECT_GE(Distance(Color, OtherColor), Apart) << Name << " / " << Other;
    for (const auto& [Other, OtherColor] : Marks) {
      if (Color != OtherColor) {
        EXPECT_GE(Distance(Color, OtherColor), Apart) << Name << " / " << Other;
      }
    }
  }
  EXPECT_LT(Distance(RGB(0, 0, 255), RGB(0, 0, 250)), 5) << "the measure itself";
}

// How eyes lacking one kind of cone see a colour: Machado, Oliveira and
// Fernandes (2009), their matrices for protanopia, deuteranopia and
// tritanopia at severity 1.0, applied to linear RGB and the result clamped
// to [0, 1].
enum class TVision { Usual, Protanopia, Deuteranopia, Tritanopia };
constexpr TVision Visions[] = {TVision::Usual, TVision::Protanopia, TVision::Deuteranopia,
                               TVision::Tritanopia};

const char* Name(TVision V) {
  constexpr const char* Names[] = {"usual vision", "protanopia", "deuteranopia", "tritanopia"};
  return Names[static_cast<int>(V)];
}

std::array<double, 3> Seen(TColor C, TVision V) {
  using TMatrix = std::array<std::array<double, 3>, 3>;
  static constexpr TMatrix Matrices[] = {
      {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {{{0.152286, 1.052583, -0.204868},
        {0.114503, 0.786281, 0.099216},
        {-0.003882, -0.048116, 1.051998}}},
      {{{0.367322, 0.860646, -0.227968},
        {0.280085, 0.672501, 0.047413},
        {-0.011820, 0.042940, 0.968881}}},
      {{{1.255528, -0.076749, -0.178779},
        {-0.078411, 0.930809, 0.147602},
        {0.004733, 0.691367, 0.303900}}},
  };
  const TMatrix& M = Matrices[static_cast<int>(V)];
  const TLinear L = Linear(C);
  TLinear Out;
  for (size_t i = 0; i < 3; ++i)
    Out[i] = std::clamp(M[i][0] * L[0] + M[i][1] * L[1] + M[i][2] * L[2], 0.0, 1.0);
  return Lab(Out);
}

double Distance(TColor A, TColor B, TVision V) {
  return Distance(Seen(A, V), Seen(B, V));
}

// The simulation confuses what those eyes confuse, and nothing grey.
TEST(ColourVision, TheSimulationConfusesWhatThoseEyesConfuse) {
  struct Case {
    TColor A, B;
    TVision Vision;
    double Lo, Hi;  // the distance seen, as a share of the usual one
    const char* What;
  };
  const Case Cases[] = {
      {RGB(200, 0, 0), RGB(0, 150, 0), TVision::Protanopia, 0, 0.35, "red / green"},
      {RGB(200, 0, 0), RGB(0, 150, 0), TVision::Deuteranopia, 0, 0.35, "red / green"},
      {RGB(200, 0, 0), RGB(0, 150, 0), TVision::Tritanopia, 0.8, 1.2, "red / green"},
      {RGB(0, 0, 255), RGB(0, 255, 0), TVision::Tritanopia, 0, 0.35, "blue / green"},
      {RGB(255, 255, 0), clWhite, TVision::Tritanopia, 0, 0.25, "yellow / white"},
      {RGB(255, 255, 0), clWhite, TVision::Protanopia, 0.8, 1.2, "yellow / white"},
  };
  for (const Case& C : Cases) {
    const double Share = Distance(C.A, C.B, C.Vision) / Distance(C.A, C.B);
    EXPECT_GE(Share, C.Lo) << C.What << " under " << Name(C.Vision);
    EXPECT_LE(Share, C.Hi) << C.What << " under " << Name(C.Vision);
  }
  for (const int Grey : {0, 60, 128, 200, 255})
    for (const TVision V : Visions)
      EXPECT_LT(Distance(Seen(RGB(Grey, Grey, Grey), V), Lab(RGB(Grey, Grey, Grey))), 0.1)
          << "grey " << Grey << " under " << Name(V);
}

// What must be told apart in the colour-blind palette, under every vision:
// - the numbers' colours (met and 1 to 4 lacking) from each other and from
//   the pillar they are written on;
// - the marks (the six frames, the two kinds of ring, the cursor) from each
//   other and from every colour of the board they lie over or beside: the
//   background and outlines, pillars, lit and unlit cells, the red of lamps
//   and light, the blue of a cross.
// A mark and a number need not differ: one is a band or ring around a cell,
// the other a digit in its middle. The board's own colours are the default
// ones, and lit and unlit cells are told by their glyphs. The frames also
// differ by pattern, so that each kind is known on its own.
TEST(ColourBlindPalette, KeepsWhatMustBeToldApartApartUnderEveryVision) {
  const TPalette& P = ColourBlindPalette;
  using TNamed = std::pair<const char*, TColor>;
  const std::vector<TNamed> Numbers{{"number met", P.Remain[0]},
                                    {"1 missing", P.Remain[1]},
                                    {"2 missing", P.Remain[2]},
                                    {"3 missing", P.Remain[3]},
                                    {"4 missing", P.Remain[4]}};
  const std::vector<TNamed> Marks{{"lamp", P.MarkLamp.Color},     {"no lamp", P.MarkNoLamp.Color},
                                  {"reason", P.MarkReason.Color}, {"wrong", P.MarkWrong.Color},
                                  {"check", P.MarkCheck.Color},   {"refused", P.MarkRefused.Color},
                                  {"chain", P.GhostChain},        {"solution", P.GhostSolution},
                                  {"cell cursor", P.Cursor}};
  const std::vector<TNamed> Board{{"background", P.Background}, {"pillar", P.Pillar},
                                  {"lit cell", P.LitCell},      {"unlit cell", P.UnlitCell},
                                  {"lamp and light", P.Light},  {"cross", P.Cross}};
  struct Group {
    const std::vector<TNamed>& Colours;
    std::vector<TNamed> From;  // besides each other
  };
  const Group Groups[] = {{Numbers, {{"pillar", P.Pillar}}}, {Marks, Board}};
  constexpr double Apart = 20;
  for (const TVision V : Visions)
    for (const Group& G : Groups)
      for (size_t i = 0; i < G.Colours.size(); ++i) {
        const auto& [Name1, Colour1] = G.Colours[i];
        for (size_t j = i + 1; j < G.Colours.size(); ++j)
          EXPECT_GE(Distance(Colour1, G.Colours[j].second, V), Apart)
              << Name1 << " / " << G.Colours[j].first << " under " << Name(V);
        for (const auto& [Name2, Colour2] : G.From)
          EXPECT_GE(Distance(Colour1, Colour2, V), Apart)
              << Name1 << " / " << Name2 << " under " << Name(V);
      }

  // Each frame kind has a pattern of its own; the default palette's frames
  // are all solid, as they always were.
  for (size_t i = 0; i < FrameKinds.size(); ++i) {
    EXPECT_EQ((DefaultPalette.*FrameKinds[i]).Cue, TFrameCue::fcSolid) << i;
    for (size_t j = i + 1; j < FrameKinds.size(); ++j)
      EXPECT_NE((P.*FrameKinds[i]).Cue, (P.*FrameKinds[j]).Cue) << i << " / " << j;
  }
}

}  // namespace
}  // namespace velutorim::test
