// SPDX-License-Identifier: MIT
// The formats a puzzle is written in for paper, in the order the export
// dialog offers them, each with its file name extension.
#pragma once

#include <cstdint>

namespace velutorim {

enum class TPaperFormat : uint8_t { pfPng, pfSvg, pfPdf };

struct TPaperFormatInfo {
  TPaperFormat Format;
  const char* Suffix;
};
inline constexpr TPaperFormatInfo PaperFormats[] = {
    {TPaperFormat::pfPng, "png"},
    {TPaperFormat::pfSvg, "svg"},
    {TPaperFormat::pfPdf, "pdf"},
};

}  // namespace velutorim
