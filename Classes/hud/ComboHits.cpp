#include "hud/ComboHits.h"

ComboHits* ComboHits::createComboHits() {
	return mv::createAutoreleasedWith<ComboHits>(&ComboHits::initComboHits);
}

bool ComboHits::initComboHits() {
	return Node::init();
}
