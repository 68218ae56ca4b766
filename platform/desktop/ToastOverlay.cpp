/*
 * Keeps one small node tree, a strip and a label under a common root, outside the game's scenes.
 * show() only sets the text and the start time; visibility and fade are worked out from the clock
 * on demand, so no timer or update call is needed. draw() lays the strip out around the current
 * text each time.
 */
#include "desktop/ToastOverlay.h"

#include <algorithm>

#include "base/Clock.h"
#include "label/Label.h"
#include "node/LayerColor.h"
#include "node/Node.h"

namespace mv {

namespace {

constexpr float kFontSize = 26.0f;
constexpr float kPadding = 14.0f;
constexpr float kBottom = 60.0f;  // design points from the bottom edge
constexpr uint8_t kStripOpacity = 200;

}  // namespace

ToastOverlay::ToastOverlay() {
	m_root = Node::create();
	m_strip = LayerColor::create(Color4B{0, 0, 0, kStripOpacity}, 0, 0);
	m_root->addChild(m_strip);
	m_label = Label::create("", "", kFontSize);
	m_label->setAnchorPoint(Vec2(0.5f, 0.5f));
	m_root->addChild(m_label);
	// Lets a single setOpacity on the root fade strip and label together.
	m_root->setCascadeOpacityEnabled(true);
}

// Defined here, where Node is a complete type; the header only declares it.
ToastOverlay::~ToastOverlay() = default;

void ToastOverlay::show(const std::string& message) {
	if (message.empty()) return;
	m_label->setString(message);
	m_shownAt = Clock::current().monotonicSeconds();
}

bool ToastOverlay::isShowing() const {
	// A negative start time means that no toast has been shown yet.
	return m_shownAt >= 0.0 && Clock::current().monotonicSeconds() - m_shownAt < kShowSeconds;
}

const std::string& ToastOverlay::text() const {
	return m_label->getString();
}

uint8_t ToastOverlay::opacity() const {
	if (!isShowing()) return 0;
	// After 2.75 s, 0.25 s are left, fade is 0.5 and the result rounds to 128. While more than
	// kFadeSeconds remain, the clamp holds it at 255.
	const double left = kShowSeconds - (Clock::current().monotonicSeconds() - m_shownAt);
	const double fade = std::clamp(left / kFadeSeconds, 0.0, 1.0);
	return static_cast<uint8_t>(255.0 * fade + 0.5);
}

void ToastOverlay::draw(Renderer& renderer, Size design) {
	const uint8_t alpha = opacity();
	if (alpha == 0) return;
	const Size text = m_label->getContentSize();
	// Padding counts on both sides: text 300 wide on a 1136 design gives a strip of 328 starting
	// at x 404. Longer text caps the strip at the design width.
	const float width = std::min(text.width + 2 * kPadding, design.width);
	const float height = text.height + 2 * kPadding;
	m_strip->setContentSize(Size(width, height));
	m_strip->setPosition((design.width - width) / 2, kBottom);
	m_label->setPosition(design.width / 2, kBottom + height / 2);
	m_root->setOpacity(alpha);
	m_root->visit(renderer, AffineTransform::identity(), 255, Color3B{255, 255, 255});
}

}  // namespace mv
