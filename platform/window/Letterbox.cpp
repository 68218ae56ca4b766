#include "window/Letterbox.h"

#include <cmath>

namespace mv {

Viewport Letterbox::fit(int width, int height) {
	if (width <= 0 || height <= 0) return {0, 0, width > 0 ? width : 0, height > 0 ? height : 0};
	const double aspect = static_cast<double>(width) / height;
	// A hair of slack so that 16:9 itself is no bar of a pixel.
	constexpr double kSlack = 1e-9;
	Viewport v{0, 0, width, height};
	if (aspect > kWidest + kSlack) {
		// Rounded down: the picture's aspect never passes the widest.
		v.width = static_cast<int>(std::floor(height * kWidest));
		v.x = (width - v.width) / 2;
	} else if (aspect < kNarrowest - kSlack) {
		// Rounded down: its aspect never falls below the narrowest.
		v.height = static_cast<int>(std::floor(width / kNarrowest));
		v.y = (height - v.height) / 2;
	}
	return v;
}

}  // namespace mv
