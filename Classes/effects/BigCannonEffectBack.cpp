#include "effects/BigCannonEffectBack.h"

#include "play/Star.h"

BigCannonEffectBack* BigCannonEffectBack::create(Star* star) {
	return mv::createAutoreleasedWith<BigCannonEffectBack>(&BigCannonEffectBack::initWithStar, star);
}

bool BigCannonEffectBack::initWithStar(Star* star) {
	if (!Node::init()) return false;
	setStar(star);
	setVisible(false);
	return true;
}

void BigCannonEffectBack::setStar(Star* star) {
	m_star = star;
	if (!star) return;
	setPosition(star->getPosition());
	setRotation(star->getRotation());
}

void BigCannonEffectBack::show() {
	setVisible(true);
}
