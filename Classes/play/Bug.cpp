#include "play/Bug.h"

Bug* Bug::createBug(int type) {
	return mv::createAutoreleasedWith<Bug>(&Bug::initBug, type);
}

bool Bug::initBug(int type) {
	if (!Node::init()) return false;
	resetBug(type);
	setBugState(kRemoved);
	return true;
}

void Bug::resetBug(int type) {
	m_type = type >= 0 && type < kTypeCount ? type : 1;
	m_big = m_type >= kFirstBigType;
}

void Bug::setBugState(int state) {
	if (state == m_bugState) return;
	m_bugState = state;
	setVisible(state == kAlive || state == kPulled || state == kBigHit);
}

void Bug::pause() {
	pauseSchedulerAndActions();
}

void Bug::resume() {
	resumeSchedulerAndActions();
}
