/*
 * Creates the common parts of list rows, adds them to the given parent and, except for the
 * background, returns them for the item to keep. The parent holds the parts as children, so the
 * returned pointers are non-owning. showPicture is the one function here meant for repeated use,
 * as it runs at every refill and has to undo what the previous friend left on the avatar.
 */
#include "menus/lists/ListItemKit.h"

#include "director/Director.h"
#include "label/Label.h"
#include "menus/lists/FriendPictures.h"
#include "sprite/Scale9Sprite.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrame.h"
#include "sprite/SpriteFrameCache.h"

namespace ListItemKit {

namespace {
constexpr float kPictureWidth = 68.0f;
constexpr float kPictureHeight = 79.0f;
}  // namespace

void addBackground(mv::Node* item) {
	mv::Scale9Sprite* back = mv::Scale9Sprite::createWithSpriteFrameName("rank_bg_s9.png");
	back->setContentSize(mv::Size(512.0f, 106.0f));
	back->setAnchorPoint(mv::Vec2(0.0f, 0.0f));
	back->setPosition(0.0f, 0.0f);
	item->addChild(back);
}

mv::Sprite* addSprite(mv::Node* parent, const char* frame, mv::Vec2 place, int z) {
	mv::Sprite* sprite = mv::Sprite::createWithSpriteFrameName(frame);
	sprite->setPosition(place);
	parent->addChild(sprite, z);
	return sprite;
}

NormalButton* addButton(mv::Node* parent, const std::string& stem, const char* disabled, ButtonTarget target,
                        mv::Vec2 place) {
	// The stem "invite" gives "invite_up.png" and "invite_down.png"; a null disabled name passes a
	// null frame for the third state.
	NormalButton* button = NormalButton::create(Button::frameNamed((stem + "_up.png").c_str()),
	                                            Button::frameNamed((stem + "_down.png").c_str()),
	                                            disabled != nullptr ? Button::frameNamed(disabled) : nullptr, target);
	button->setPosition(place);
	parent->addChild(button);
	return button;
}

mv::Label* addLabel(mv::Node* parent, float size, mv::Size box, mv::Vec2 anchor, mv::Vec2 place) {
	mv::Label* label = mv::Label::create("", "", size, box, mv::TextHAlignment::Left);
	label->setAnchorPoint(anchor);
	label->setPosition(place);
	parent->addChild(label);
	return label;
}

void showPicture(mv::Sprite* avatar, FriendPictures& pictures, const std::string& url, int width, int height) {
	static const std::string kDefault = "avatar_default.png";
	mv::SpriteFrame* fallback = mv::Director::getInstance().getSpriteFrameCache().findFrame(kDefault);
	// Back to the default picture at scale 1 first, so the early returns below cannot leave the
	// previous friend's picture or its scaling on a recycled row.
	avatar->setScale(1.0f);
	if (fallback != nullptr && !avatar->isFrameDisplayed(fallback)) avatar->setDisplayFrame(fallback);
	// The size check also keeps the divisions below from dividing by zero.
	if (url.empty() || width <= 0 || height <= 0) return;
	mv::Texture2D* texture = pictures.textureFor(url);
	if (texture == nullptr) return;
	const float w = static_cast<float>(width);
	const float h = static_cast<float>(height);
	// The rect starts at the texture's origin and takes width x height of it, so a larger texture
	// shows just that part.
	avatar->setDisplayFrame(mv::SpriteFrame::create(texture, mv::Rect(0, 0, w, h), false, mv::Vec2(), mv::Size(w, h)));
	// The axes scale separately to fill the frame: 136 x 158 gives 0.5 on both, while 100 x 100
	// gives 0.68 and 0.79 and so is stretched.
	avatar->setScaleX(kPictureWidth / w);
	avatar->setScaleY(kPictureHeight / h);
}

}  // namespace ListItemKit
