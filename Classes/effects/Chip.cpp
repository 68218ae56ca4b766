/*
 * Looks the frame up by name in the director's cache, then initialises the chip with it.
 */
#include "effects/Chip.h"

#include "director/Director.h"
#include "sprite/SpriteFrameCache.h"

Chip* Chip::create(const std::string& frameName) {
	mv::SpriteFrame* frame = mv::Director::getInstance().getSpriteFrameCache().loadFrame(frameName);
	return mv::createAutoreleasedWith<Chip>(&Chip::initWithSpriteFrame, frame);
}
