#include "play/ScaleNode.h"

#include "action/Actions.h"
#include "app/GameController.h"
#include "hud/ComboHits.h"
#include "hud/GameMenuLayer.h"
#include "hud/TimeUI.h"
#include "play/GameScene.h"
#include "play/MoveNode.h"
#include "play/Ninja.h"
#include "play/Star.h"
#include "services/MusicManager.h"
#include "special/SpecialLayer.h"
#include "sprite/Sprite.h"

int ScaleNode::m_stageType = ScaleNode::kNormalStage;

namespace {

const mv::Vec2 kSpecialLayerPosition{-480.0f, -320.0f};
constexpr float kCoverScale = 24.0f;
constexpr float kEaseRate = 0.3f;
// The hero falls back in this far above its star, rising at first.
constexpr float kFallBackHeight = 400.0f;
constexpr float kFallBackSpeedY = 3.0f;

ScaleNode::HeroHooks& heroHooks() {
	static ScaleNode::HeroHooks hooks;
	return hooks;
}

// Wait 0.5 s, blink 6 times in 0.5 s, wait 1 s: the stage going out.
mv::FiniteTimeAction* blinkOut(mv::FiniteTimeAction* last) {
	std::vector<mv::FiniteTimeAction*> steps = {mv::DelayTime::create(0.5f), mv::Blink::create(0.5f, 6),
	                                            mv::DelayTime::create(1.0f), mv::Hide::create()};
	if (last) steps.push_back(last);
	return mv::Sequence::create(steps);
}

// Full cover at 2 s, clear again at 3 s.
mv::FiniteTimeAction* coverFade(std::function<void()> atFullCover) {
	return mv::Sequence::create({mv::DelayTime::create(0.5f), mv::DelayTime::create(0.5f), mv::FadeIn::create(1.0f),
	                             mv::CallFunc::create(std::move(atFullCover)), mv::FadeOut::create(1.0f)});
}

mv::FiniteTimeAction* easedScale(float duration, float scale) {
	return mv::EaseOut::create(mv::ScaleTo::create(duration, scale), kEaseRate);
}

}  // namespace

void ScaleNode::setHeroHooks(HeroHooks hooks) {
	heroHooks() = std::move(hooks);
}

void ScaleNode::setStageType(int type) {
	if (type == kNormalStage || type == kSpecialStage) m_stageType = type;
}

ScaleNode* ScaleNode::createScalseNode() {
	return mv::createAutoreleasedWith<ScaleNode>(&ScaleNode::initScaleNode);
}

ScaleNode::~ScaleNode() = default;

bool ScaleNode::initScaleNode() {
	if (!Node::init()) return false;
	// The stage type is class-wide: a play that ended mid-visit must not
	// leave the next game scene in the special stage.
	setStageType(kNormalStage);
	m_moveNode = MoveNode::createMoveNode();
	if (!m_moveNode) return false;
	// The world driver places itself at the centre; world and scene
	// coordinates meet when it sits at (0, 0).
	m_moveNode->setPosition(0.0f, 0.0f);
	addChild(m_moveNode);

	m_specialLayer = SpecialLayer::create();
	m_specialLayer->setPosition(kSpecialLayerPosition);
	addChild(m_specialLayer);

	m_cover = mv::Sprite::createWithSpriteFrameName("g_ui_backshadow.png");
	m_cover->setScale(kCoverScale);
	m_cover->setOpacity(0);
	addChild(m_cover);

	buildActions();
	return true;
}

void ScaleNode::buildActions() {
	m_worldOut = blinkOut(nullptr);
	m_coverToSpecial = coverFade([this] { showSpecialLayer(); });
	m_zoomToSpecial = mv::Sequence::create(
	    {mv::DelayTime::create(1.0f), easedScale(0.6f, 2.0f), easedScale(0.8f, 0.95f), easedScale(0.2f, 1.0f)});
	m_specialOut = blinkOut(mv::CallFunc::create([this] { hideSpecialCallBack(); }));
	m_coverToNormal = coverFade([this] { showNormalLayer(); });
}

GameScene* ScaleNode::getGameScene() const {
	return dynamic_cast<GameScene*>(getParent());
}

void ScaleNode::pause() {
	m_moveNode->pause();
	pauseSchedulerAndActions();
}

void ScaleNode::resume() {
	m_moveNode->resume();
	resumeSchedulerAndActions();
}

void ScaleNode::reset() {
	setStageType(kNormalStage);
	m_moveNode->reset();
	setScale(1.0f);
}

void ScaleNode::enterSpecialGame() {
	MusicManager::stopBackMusic();
	setStageType(kSpecialStage);
	if (GameScene* game = getGameScene()) {
		game->getComboHits()->hide();
		game->getGameMenuLayer()->getTimeUI()->start(false);
		game->getGameMenuLayer()->UIHideSpecial();
	}
	m_moveNode->runAction(m_worldOut.get());
	// A cross-fade still running would fight this one over the cover.
	m_cover->stopAllActions();
	m_cover->runAction(m_coverToSpecial.get());
	runAction(m_zoomToSpecial.get());
}

void ScaleNode::showSpecialLayer() {
	if (GameScene* game = getGameScene()) game->getGameMenuLayer()->UIShowSpwcial();
	m_specialLayer->show();
	++m_specialVisits;
	m_moveNode->pause();
	m_moveNode->enterSpecialStage();
}

void ScaleNode::enterNormalGame() {
	m_moveNode->resume();
	if (GameScene* game = getGameScene()) game->getGameMenuLayer()->UIHideNormal();
	setStageType(kNormalStage);
	m_specialLayer->runAction(m_specialOut.get());
	m_cover->stopAllActions();
	m_cover->runAction(m_coverToNormal.get());
	// The landing after the stage keeps the combo.
	Ninja* hero = m_moveNode->getNinja();
	if (hero && heroHooks().setKillThisJump) heroHooks().setKillThisJump(hero, true);
}

void ScaleNode::hideSpecialCallBack() {
	m_specialLayer->pause();
	GameController& game = GameController::getInstance();
	const int before = game.getScore();
	game.addScore(SpecialLayer::SCORE);
	m_specialScoreHandedBack += game.getScore() - before;
	SpecialLayer::SCORE = 0;
}

void ScaleNode::showNormalLayer() {
	m_moveNode->setVisible(true);
	Ninja* hero = m_moveNode->getNinja();
	if (hero && hero->getOnStar()) {
		hero->setPosition(hero->getOnStar()->getPosition() + mv::Vec2(0.0f, kFallBackHeight));
		hero->setNinjaState(Ninja::kFallingIn);
		// After the state's entry, which starts the fall from rest.
		if (heroHooks().setSpeed) heroHooks().setSpeed(hero, 0.0f, kFallBackSpeedY);
		hero->setRotation(0.0f);
	}
	if (GameScene* game = getGameScene()) {
		game->getGameMenuLayer()->getTimeUI()->start(true);
		game->getGameMenuLayer()->UIShowNormal();
	}
	MusicManager::playGameBackMusic();
}
