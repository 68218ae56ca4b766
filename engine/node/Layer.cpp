/*
 * Builds a node sized once, in init, from the director's window size, with its centre as pivot.
 */
#include "node/Layer.h"

#include "director/Director.h"

namespace mv {

Layer* Layer::create() {
	return createAutoreleased<Layer>();
}

bool Layer::init() {
	if (!Node::init()) return false;
	setIgnoreAnchorPointForPosition(true);
	setAnchorPoint({0.5f, 0.5f});
	setContentSize(Director::getInstance().getWinSize());
	return true;
}

}  // namespace mv
