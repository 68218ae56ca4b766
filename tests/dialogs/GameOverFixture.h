// GameOverFixture: a whole game scene of the generated assets with the face
// and the game-over dialog in its HUD layer (as the HUD will hold them), a
// recording sound engine with sound on, and helpers to make the hero fall
// from a chosen star and to tap design points.
#pragma once

#include <string>
#include <vector>

#include "audio/AudioEngine.h"
#include "audio/RecordingAudioEngine.h"
#include "hud/GameMenuLayer.h"
#include "hud/TimeUI.h"
#include "play/FaceCS.h"
#include "play/GameOverDialog.h"
#include "play/MoveNodeFixture.h"
#include "services/FacebookManager.h"
#include "services/FriendsRank.h"
#include "sprite/SpriteFrameCache.h"
#include "support/Tap.h"

namespace mv::test {

// Counts the revives the dialog asks for (the hero's own revive is the
// hero's business and tested with it).
class CountingGameOverDialog : public GameOverDialog {
public:
	int revives = 0;

protected:
	void reviveHero() override {
		++revives;
		GameOverDialog::reviveHero();
	}
};

// One friend of a ranking.
struct RankEntry {
	std::string id;
	std::string name;
	int score = 0;
};

inline std::vector<FriendsRankItem> rankItems(const std::vector<RankEntry>& entries) {
	std::vector<FriendsRankItem> items;
	for (const RankEntry& e : entries) {
		FriendsRankItem item;
		item.id = e.id;
		item.name = e.name;
		item.score = e.score;
		items.push_back(item);
	}
	return items;
}

// Hands the ranking to FriendsRank as the host would, with the player logged
// in as ownId.
inline void installRanking(const std::vector<RankEntry>& entries, const std::string& ownId) {
	FacebookManager::sharedFacebookManager()->loginCallBack(ownId);
	std::string json = "[";
	for (const RankEntry& e : entries) {
		if (json.size() > 1) json += ",";
		json += "{\"score\":" + std::to_string(e.score) + ",\"user\":{\"id\":\"" + e.id + "\",\"name\":\"" + e.name +
		        "\"}}";
	}
	json += "]";
	ASSERT_TRUE(FriendsRank::sharedFriendsRank()->resetWithJsonString(json));
}

class GameOverFixture : public MoveNodeFixture {
protected:
	void SetUp() override {
		MoveNodeFixture::SetUp();
		// The shared UI atlas stays registered from the menus in the game.
		Director::getInstance().getSpriteFrameCache().addSpriteFramesWithFile("scene/base.plist");
		GameController::getInstance().setSoundOn(true);
		m_previousAudio = AudioEngine::install(&audio);
	}

	void TearDown() override {
		FriendsRank::purgeSharedFriendsRank();
		FacebookManager::purgeSharedFacebookManager();
		AudioEngine::install(m_previousAudio);
		MoveNodeFixture::TearDown();
	}

	// The game scene with a counting dialog added to its HUD, beside the HUD's
	// own; the one added last answers the falls.
	void buildDialog() {
		buildGame();
		hud = game->getGameMenuLayer();
		face = hud->getFaceCS();
		ASSERT_NE(face, nullptr);
		dialog = createAutoreleased<CountingGameOverDialog>();
		ASSERT_NE(dialog, nullptr);
		hud->addChild(dialog);
	}

	// Lands the hero on a course star, renumbers that star, and lets the
	// hero fall from it as the world driver does.
	void fallFrom(int starIndex) {
		if (!dialog) buildDialog();
		Star* star = world->getStar(1);
		landOn(star);
		star->setStarIndex(starIndex);
		world->showRevive();
	}

	// A tap (down and up) at a design point of the screen.
	void tap(Vec2 point) { tapDesign(driver, point); }
	void tap(const Node* node) { tap(node->convertToWorldSpaceAR(Vec2())); }

	// Analytics events the host received, by name.
	int events(const std::string& name) const { return host.countEvents(name); }

	RecordingAudioEngine audio;
	GameMenuLayer* hud = nullptr;
	FaceCS* face = nullptr;
	CountingGameOverDialog* dialog = nullptr;

private:
	AudioEngine* m_previousAudio = nullptr;
};

}  // namespace mv::test
