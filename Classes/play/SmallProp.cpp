#include "play/SmallProp.h"

#include "play/Ninja.h"

namespace {

constexpr float kReach = 20.0f;

}  // namespace

SmallProp* SmallProp::create() {
	return mv::createAutoreleased<SmallProp>();
}

bool SmallProp::init() {
	if (!Node::init()) return false;
	hide();
	return true;
}

void SmallProp::setType(int type) {
	if (type >= 0 && type < kTypeCount) m_type = type;
}

void SmallProp::show() {
	m_taken = false;
	setVisible(true);
}

void SmallProp::hide() {
	m_taken = true;
	setVisible(false);
}

bool SmallProp::checkCollision(Ninja* hero) {
	if (!hero || m_taken || !isVisible()) return false;
	const mv::Vec2 next = hero->getPosition() + mv::Vec2(hero->getSpeedX(), hero->getSpeedY());
	const float dx = next.x - getPositionX();
	const float dy = next.y - getPositionY();
	const float reach = kReach + hero->getWidth() / 2.0f;
	if (dx * dx + dy * dy >= reach * reach) return false;
	m_taken = true;
	dealCollision();
	return true;
}

void SmallProp::dealCollision() {
	hide();
}
