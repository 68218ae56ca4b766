// ListItemKit: the pieces every list item is built from (the row's nine-slice
// background, a sprite, a three-state button, a system-font label, the
// friend's picture from the local cache).
//
// Frame-loop thread only.
#pragma once

#include <string>

#include "base/Geometry.h"
#include "widgets/Button.h"

namespace mv {
class Label;
class Node;
class Sprite;
}  // namespace mv
class FriendPictures;

namespace ListItemKit {

// The row background "rank_bg_s9.png", 512 x 106, its corner at (0, 0).
void addBackground(mv::Node* item);
mv::Sprite* addSprite(mv::Node* parent, const char* frame, mv::Vec2 place, int z = 0);
// stem + "_up.png" / "_down.png", and disabled when given.
NormalButton* addButton(mv::Node* parent, const std::string& stem, const char* disabled, ButtonTarget target,
                        mv::Vec2 place);
// A left-aligned label of the system font in a box, anchored at anchor.
mv::Label* addLabel(mv::Node* parent, float size, mv::Size box, mv::Vec2 anchor, mv::Vec2 place);
// avatar shows "avatar_default.png" at scale 1, or the cached picture of url
// (width x height pixels of it) scaled to 68 x 79 points when there is one.
void showPicture(mv::Sprite* avatar, FriendPictures& pictures, const std::string& url, int width, int height);

}  // namespace ListItemKit
