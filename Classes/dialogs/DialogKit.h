// DialogKit: the small pieces every shop and settings dialog builds from: a
// sprite at a place, a two-picture button from a frame stem, a count drawn
// with the base digits, and the profile refresh they all run after a change.
//
// Frame-loop thread only.
#pragma once

#include <string>

#include "base/Geometry.h"
#include "base/Log.h"
#include "widgets/Button.h"

namespace mv {
class Layer;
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

// Centres the dialog's content on the design screen and builds on it a panel
// node of size, its origin at the panel's bottom-left, with the nine-slice
// dialog back filling it. Returns the panel; the dialog adds its close button
// and the rest.
mv::Node* addPanel(mv::Layer* content, mv::Size size);

// The one shared dialog of a kind, kept in slot: made by make() and init()ed
// the first time (a failed init is logged under module with missing, and the
// dialog kept: it shows what it has).
template <typename Dialog, typename Make>
Dialog* shared(Dialog*& slot, Make make, const char* module, const char* missing) {
	if (!slot) {
		Dialog* dialog = make();
		if (!dialog->init()) mv::Log::warn(module, "%s", missing);
		slot = dialog;
	}
	return slot;
}

// Lets the shared dialog in slot go: off its parent, released, slot empty.
// Nothing when there is none.
template <typename Dialog>
void purgeShared(Dialog*& slot) {
	Dialog* dialog = slot;
	if (!dialog) return;
	slot = nullptr;
	dialog->resetParentAndzOrder();
	dialog->release();
}

// The player's level, for analytics.
int playerLevel();
// The top bar's labels from the profile, when the bar exists.
void refreshTopBar();
// The wallet's balances into the store without a flush, so that any flush
// that follows in the same change carries them (nothing half-saved).
void stageWallet();

}  // namespace DialogKit
