#include "play/Ship.h"

Ship* Ship::createShip() {
	return mv::createAutoreleased<Ship>();
}

bool Ship::init() {
	return Node::init();
}

void Ship::reset() {
	stopAllActions();
	setVisible(true);
	m_state = kArriving;
}

void Ship::pause() {
	pauseSchedulerAndActions();
}

void Ship::resume() {
	resumeSchedulerAndActions();
}
