#pragma once
// Pixel arrays written as maps: one text row per pixel row, the top row first, one
// character per pixel, and a legend from character to colour.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/color32.h"

namespace draw_testing {

using Rows = std::vector<std::string>;

// The map of pixels (row 0 at the bottom), each pixel named by its legend character, '?'
// for a colour the legend lacks.
template <class Pixel>
Rows mapOf(const std::vector<Pixel>& pixels, int width, int height, const std::map<char, Pixel>& legend) {
  Rows rows;
  for (int y = height - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      const Pixel& p = pixels[std::size_t(x) + std::size_t(y) * std::size_t(width)];
      char name = '?';
      for (auto& [c, colour] : legend)
        if (colour.r == p.r && colour.g == p.g && colour.b == p.b && colour.a == p.a) name = c;
      row += name;
    }
    rows.push_back(row);
  }
  return rows;
}

// A map in which every pixel is '.' but those listed.
inline Rows blank(int width, int height) { return Rows(std::size_t(height), std::string(std::size_t(width), '.')); }

}  // namespace draw_testing
