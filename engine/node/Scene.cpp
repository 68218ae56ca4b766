/*
 * Builds a tree root sized once, in init, from the director's window size, pivoting on its centre.
 */
#include "node/Scene.h"

#include "director/Director.h"

namespace mv {

Scene* Scene::create() {
	return createAutoreleased<Scene>();
}

bool Scene::init() {
	if (!Node::init()) return false;
	setIgnoreAnchorPointForPosition(true);
	setAnchorPoint({0.5f, 0.5f});
	setContentSize(Director::getInstance().getWinSize());
	return true;
}

}  // namespace mv
