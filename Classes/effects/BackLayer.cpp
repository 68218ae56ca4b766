#include "effects/BackLayer.h"

#include <algorithm>
#include <cstdio>

#include "director/Director.h"
#include "play/Star.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrame.h"

const int BackLayer::BACK_STAR_KIND[BackLayer::kBackgroundCount] = {2, 2, 3, 2, 2};
int BackLayer::m_countShow = 0;

namespace {

// The pictures are drawn at twice their size, and never smaller than the screen.
constexpr float kPictureScale = 2.0f;
const mv::Vec2 kCentre{480.0f, 320.0f};

}  // namespace

BackLayer* BackLayer::create() {
	return mv::createAutoreleased<BackLayer>();
}

bool BackLayer::init() {
	if (!Node::init()) return false;
	m_countShow = 0;
	StarHooks hooks = Star::getHooks();
	hooks.getBackgroundIndex = [] { return getBackgroundIndex(); };
	hooks.getBackStarKind = [](int background) {
		return BACK_STAR_KIND[std::clamp(background, 0, kBackgroundCount - 1)];
	};
	Star::setHooks(std::move(hooks));

	m_picture = mv::Sprite::create();
	m_picture->setPosition(kCentre);
	addChild(m_picture);
	showPicture();
	return true;
}

void BackLayer::showPicture() {
	char name[32];
	std::snprintf(name, sizeof name, "b_back_%d_0.png", m_countShow);
	m_picture->setDisplayFrameName(name);
	const mv::Size picture = m_picture->getContentSize();
	const mv::Size screen = mv::Director::getInstance().getWinSize();
	float scale = kPictureScale;
	if (picture.width > 0.0f && picture.height > 0.0f)
		scale = std::max({scale, screen.width / picture.width, screen.height / picture.height});
	m_picture->setScale(scale);
}

void BackLayer::showNext() {
	m_countShow = (m_countShow + 1) % kBackgroundCount;
	showPicture();
}

void BackLayer::reset() {
	if (m_countShow == 0) return;
	m_countShow = 0;
	showPicture();
}

void BackLayer::shake(float) {}

void BackLayer::pause() {
	pauseSchedulerAndActions();
}

void BackLayer::resume() {
	resumeSchedulerAndActions();
}
