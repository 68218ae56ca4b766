// Letterbox: where the game's picture goes in a desktop window.
//
// The screen adaptation gives the game a true picture for aspect ratios from
// 1.25 (5:4) up to 1136:640, and stretches the design area beyond them. Up to
// 16:9 the stretch is a fraction of a percent; past that, and below 5:4, a
// window shows the picture at the nearest of those two aspects, centred, with
// black bars: at the sides of a wider window, above and below a taller one.
// Pixels, origin bottom-left as GL counts them.
#pragma once

namespace mv {

struct Viewport {
	int x = 0;
	int y = 0;
	int width = 0;
	int height = 0;

	bool operator==(const Viewport& other) const {
		return x == other.x && y == other.y && width == other.width && height == other.height;
	}
};

class Letterbox {
public:
	// The widest and the narrowest aspect (width / height) shown unbarred.
	static constexpr double kWidest = 16.0 / 9.0;
	static constexpr double kNarrowest = 1.25;

	// The picture's place in a window of width x height pixels: the whole
	// window inside the range, else the largest centred rectangle of the
	// nearest covered aspect (rounded so that its aspect stays inside).
	static Viewport fit(int width, int height);
};

}  // namespace mv
