#include "effects/BigCannonEffectFront.h"

#include "play/Star.h"

BigCannonEffectFront* BigCannonEffectFront::create(Star* star) {
	return mv::createAutoreleasedWith<BigCannonEffectFront>(&BigCannonEffectFront::initWithStar, star);
}

bool BigCannonEffectFront::initWithStar(Star* star) {
	if (!Node::init()) return false;
	setStar(star);
	setVisible(false);
	return true;
}

void BigCannonEffectFront::setStar(Star* star) {
	m_star = star;
	if (!star) return;
	setPosition(star->getPosition());
	setRotation(star->getRotation());
}

void BigCannonEffectFront::show() {
	setVisible(true);
}
