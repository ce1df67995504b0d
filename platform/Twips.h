#pragma once
// The original lays out windows in twips; the screen here is taken at 96 dots per inch, so
// 15 twips make one pixel.

namespace platform {

constexpr int TwipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel (half away from zero).
constexpr int twips(int t) {
  return (t >= 0 ? t + TwipsPerPixel / 2 : t - TwipsPerPixel / 2) / TwipsPerPixel;
}

// Pixels to twips, for code that reads a size back in the original's unit.
constexpr int toTwips(int pixels) { return pixels * TwipsPerPixel; }

static_assert(twips(15) == 1 && twips(7) == 0 && twips(8) == 1 && twips(-8) == -1);
static_assert(twips(1500) == 100 && twips(300) == 20);

}  // namespace platform
