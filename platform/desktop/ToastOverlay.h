// ToastOverlay: the desktop's toasts, drawn over the game: the latest
// message on a dark strip near the bottom of the screen for kShowSeconds on
// the monotonic clock, fading out over its last half second. A new toast
// replaces the one showing (Android queues them; one at a time reads better
// over a play than a backlog).
//
// It is not part of any scene: the frame's draw call-back draws it after the
// scene. Create it once a GL context is current (its label makes a texture).
// Frame-loop thread only.
#pragma once

#include <string>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace mv {

class Label;
class LayerColor;
class Node;
class Renderer;

class ToastOverlay {
public:
	static constexpr double kShowSeconds = 3.0;
	static constexpr double kFadeSeconds = 0.5;

	ToastOverlay();
	~ToastOverlay();
	ToastOverlay(const ToastOverlay&) = delete;
	ToastOverlay& operator=(const ToastOverlay&) = delete;

	// Shows message from now on. An empty message shows nothing.
	void show(const std::string& message);
	// True while a toast is up.
	bool isShowing() const;
	// The toast's text ("" when none showed yet).
	const std::string& text() const;
	// The strip's opacity now, 0..255 (0 when nothing shows).
	uint8_t opacity() const;

	// Draws the toast over a design area of the given size, between the
	// renderer's beginFrame and endFrame.
	void draw(Renderer& renderer, Size design);

private:
	RefPtr<Node> m_root;
	LayerColor* m_strip = nullptr;  // children of m_root
	Label* m_label = nullptr;
	double m_shownAt = -1.0;
};

}  // namespace mv
