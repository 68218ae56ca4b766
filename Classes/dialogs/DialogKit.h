// DialogKit: the small pieces every shop and settings dialog builds from: a
// sprite at a place, a two-picture button from a frame stem, a count drawn
// with the base digits, and the profile refresh they all run after a change.
//
// Frame-loop thread only.
#pragma once

#include <string>

#include "base/Geometry.h"
#include "widgets/Button.h"

namespace mv {
class Node;
class Sprite;
}  // namespace mv
class TextSprite;

namespace DialogKit {

// The base digits "0123456789:,+" ("base_num_0.png" .. "base_num_12.png").
inline constexpr const char* kBaseGlyphs = "0123456789:,+";
inline constexpr int kBaseGlyphCount = 13;
inline constexpr const char* kBaseTexture = "scene/base.png";

// A sprite of the frame at place in parent (z-order z).
mv::Sprite* addSprite(mv::Node* parent, const char* frame, mv::Vec2 place, int z = 0);
// A button showing stem + "_up.png", pressed stem + "_down.png", at place,
// tagged tag.
NormalButton* addButton(mv::Node* parent, const std::string& stem, ButtonTarget target, mv::Vec2 place, int tag = 0);
// A count of the base digits at place: anchored left-middle unless centred.
TextSprite* addCount(mv::Node* parent, mv::Vec2 place, float scale, mv::Color3B color, bool centred = false);

// The player's level, for analytics.
int playerLevel();
// The top bar's labels from the profile, when the bar exists.
void refreshTopBar();
// The wallet's balances into the store without a flush, so that any flush
// that follows in the same change carries them (nothing half-saved).
void stageWallet();

}  // namespace DialogKit
