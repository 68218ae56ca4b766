/*
 * Turns a step number into a drawn hint and a touch decision, using two tables indexed by that
 * step: one with positions, one with rules. The tutorial manager drives it through hooks installed
 * in init: setStep stores the step, and show then draws whatever step is stored. Touches run the
 * other way: touchBegan reads the rule of the stored step and followRule tells the manager, which
 * calls back here. Three sprites and a few retained actions serve every step, so each show must
 * first clear what the last one left running.
 */
#include "play/TutorialLayer.h"

#include "action/Actions.h"
#include "app/ScreenChanger.h"
#include "base/Log.h"
#include "director/Director.h"
#include "hud/GameMenuLayer.h"
#include "hud/TimeUI.h"
#include "play/GameScene.h"
#include "profile/TutorialManager.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteBatchNode.h"
#include "sprite/SpriteFrameCache.h"

namespace {

constexpr uint8_t kVeilOpacity = 180;
constexpr float kFadeTime = 0.5f;
constexpr float kSweepTime = 1.0f;
// The veil picture's hole is 10 points across at scale 1 (R 80 at scale 8).
constexpr float kVeilScalePerRadius = 8.0f / 80.0f;

mv::Action* pulse(float squeeze, float back) {
	// ScaleTo aims at absolute sizes, so a pulse stopped halfway does not distort the next one.
	return mv::RepeatForever::create(
	    mv::Sequence::create(mv::ScaleTo::create(squeeze, 1.04f, 0.94f), mv::ScaleTo::create(back, 1.0f)));
}

// The bounds check for both step tables: callers index TOUCH_POSITION only after this has returned
// a rule.
const TutorialLayer::StepRule* ruleOf(int step) {
	if (step < 0 || step >= TutorialLayer::kStepCount) return nullptr;
	return &TutorialLayer::STEP_RULES[step];
}

}  // namespace

TutorialLayer* TutorialLayer::create() {
	return mv::createAutoreleased<TutorialLayer>();
}

TutorialLayer::~TutorialLayer() {
	// Another layer may have registered since, and its pointer must survive this one's death.
	if (TutorialManager::hasInstance() && TutorialManager::getInstance().getTutorialLayer() == this)
		TutorialManager::getInstance().setTutorialLayer(nullptr);
}

bool TutorialLayer::init() {
	if (!Node::init()) return false;
	// The hooks capture nothing and receive the layer as an argument, so they do not tie the
	// manager to this instance.
	TutorialManager::getInstance().setLayerHooks({
	    [](TutorialLayer* layer, int step) { layer->setStep(step); },
	    [](TutorialLayer* layer) { layer->show(); },
	    [](TutorialLayer* layer) { layer->hide(); },
	});

	// Must come before the sprites below, which are created by frame name.
	mv::Director::getInstance().getSpriteFrameCache().addSpriteFramesWithFile("tutorial.plist");
	m_batch = mv::SpriteBatchNode::create("tutorial.png");
	if (!m_batch) {
		mv::Log::warn("tutorial", "no \"tutorial.png\"; the hints draw unbatched");
		m_batch = mv::Node::create();
	}
	addChild(m_batch);

	m_veil = mv::Sprite::createWithSpriteFrameName("tutorial_shadowm.png");
	m_veil->setOpacity(kVeilOpacity);
	m_arrow = mv::Sprite::createWithSpriteFrameName("tutorial_direct.png");
	m_picture = mv::Sprite::createWithSpriteFrameName("tutorial_login.png");
	m_batch->addChild(m_veil);
	m_batch->addChild(m_arrow);
	m_batch->addChild(m_picture);

	// The hints' pictures, looked up once: showing one mid-play allocates nothing.
	for (int step = 0; step < kStepCount; ++step) {
		const char* name = STEP_RULES[step].picture;
		if (name && *name) m_pictures[step] = mv::Director::getInstance().getSpriteFrameCache().loadFrame(name);
	}

	buildActions();
	setVisible(false);
	m_step = 0;
	return true;
}

void TutorialLayer::buildActions() {
	m_arrowPulse = pulse(0.45f, 0.5f);
	m_picturePulse = pulse(0.5f, 0.5f);
	m_veilFade = mv::FadeTo::create(kFadeTime, kVeilOpacity);
	m_arrowFade = mv::FadeIn::create(kFadeTime);
	m_pictureFade = mv::FadeIn::create(kFadeTime);
}

void TutorialLayer::show() {
	// Run even while held back, so the new step is fully set up; only the visibility is then put
	// off until the release.
	showStep();
	// A hint asked for under the pause panel waits for the resume.
	if (m_heldBack) {
		m_showingWhenHeld = isVisible();
		setVisible(false);
	}
}

void TutorialLayer::showStep() {
	const StepRule* rule = ruleOf(m_step);
	if (!rule) return;
	const int* row = TOUCH_POSITION[m_step];
	const float r = static_cast<float>(row[0]);
	const mv::Vec2 hole(static_cast<float>(row[1]), static_cast<float>(row[2]));
	const mv::Vec2 picture(static_cast<float>(row[3]), static_cast<float>(row[4]));
	const mv::Vec2 arrow(static_cast<float>(row[5]), static_cast<float>(row[6]));

	setVisible(true);
	m_veil->setVisible(true);
	// A sweep or fade left over from the last hint would drag the hole away.
	m_veil->stopAllActions();
	// A radius of 40 gives scale 4, as 40 * 8 / 80.
	m_veil->setScale(r * kVeilScalePerRadius);
	m_veil->setPosition(hole);
	m_arrow->stopAllActions();
	m_picture->stopAllActions();
	m_arrow->setRotation(static_cast<float>(row[7]));
	m_arrow->runAction(m_arrowPulse.get());
	m_picture->runAction(m_picturePulse.get());
	// An unplaced step ends here: its hole gets no screen offset, and the arrow and picture stay
	// where the previous hint put them.
	if (!rule->placed) return;

	// A multiple of 1 moves the whole hint by one screen offset, -1 moves it the other way and 0
	// leaves that axis alone.
	const mv::Vec2 offset(static_cast<float>(rule->offsetX) * ScreenChanger::getOffsetX(),
	                      static_cast<float>(rule->offsetY) * ScreenChanger::getOffsetY());
	m_veil->setPosition(hole + offset);
	m_veil->setOpacity(0);
	m_veil->runAction(m_veilFade.get());
	if (rule->holeSweep != 0.0f) {
		// Built per show because the distance belongs to the step. The moves are relative, so they
		// start from the offset position set above and end there.
		m_veil->runAction(mv::Sequence::create(mv::MoveBy::create(kSweepTime, mv::Vec2(rule->holeSweep, 0.0f)),
		                                       mv::MoveBy::create(kSweepTime, mv::Vec2(-rule->holeSweep, 0.0f))));
	}
	m_arrow->setPosition(arrow + offset);
	m_arrow->setVisible(rule->arrow);
	if (rule->arrow) {
		m_arrow->setOpacity(0);
		m_arrow->runAction(m_arrowFade.get());
	}
	m_picture->setPosition(picture + offset);
	if (mv::SpriteFrame* frame = m_pictures[m_step].get()) m_picture->setDisplayFrame(frame);
	m_picture->setOpacity(0);
	m_picture->runAction(m_pictureFade.get());
}

// A sweep or fade of the veil is left alone here; the next showStep stops it. Clearing the flag
// keeps a hint hidden while held back from returning on release.
void TutorialLayer::hide() {
	m_arrow->stopAllActions();
	m_picture->stopAllActions();
	setVisible(false);
	m_showingWhenHeld = false;
}

void TutorialLayer::setHeldBack(bool held) {
	// A second hold would otherwise record the already hidden layer as not showing and lose the
	// hint.
	if (held == m_heldBack) return;
	if (held) {
		m_showingWhenHeld = isVisible();
		m_heldBack = true;
		setVisible(false);
		for (mv::Node* node : {static_cast<mv::Node*>(this), static_cast<mv::Node*>(m_veil),
		                       static_cast<mv::Node*>(m_arrow), static_cast<mv::Node*>(m_picture)})
			node->pauseSchedulerAndActions();
	} else {
		m_heldBack = false;
		for (mv::Node* node : {static_cast<mv::Node*>(this), static_cast<mv::Node*>(m_veil),
		                       static_cast<mv::Node*>(m_arrow), static_cast<mv::Node*>(m_picture)})
			node->resumeSchedulerAndActions();
		setVisible(m_showingWhenHeld);
	}
}

mv::Vec2 TutorialLayer::getHoleCentre() const {
	// Read from the veil's live position, so during a sweep the touchable area moves with the
	// drawn hole.
	return m_batch->convertToWorldSpace(m_veil->getPosition());
}

bool TutorialLayer::isInsideHole(mv::Vec2 world) const {
	// Relies on touchBegan having checked m_step through ruleOf.
	const float r = static_cast<float>(TOUCH_POSITION[m_step][0]);
	return world.distance(getHoleCentre()) <= r;
}

bool TutorialLayer::touchBegan(const mv::Touch& touch) {
	if (!isVisible()) return false;
	const StepRule* rule = ruleOf(m_step);
	if (!rule) return false;
	// False lets the touch travel on to the control below; true, further down, swallows it, even
	// when kStay leaves the step unchanged.
	if (rule->touch == TouchRule::Hole && isInsideHole(touch.location)) return false;
	if (rule->next != kStay) followRule(*rule);
	return true;
}

void TutorialLayer::followRule(const StepRule& rule) {
	TutorialManager& tutorial = TutorialManager::getInstance();
	// The step goes first because show draws the stored one. The rule lies in a static table, so
	// it stays valid after the change.
	tutorial.setStep(rule.next);
	if (rule.then == Then::Show) {
		tutorial.show();
	} else {
		tutorial.hide();
	}
	if (!rule.restartClock) return;
	// Under any other parent there is no play clock, and the cast skips the restart.
	if (auto* game = dynamic_cast<GameScene*>(getParent())) game->getGameMenuLayer()->getTimeUI()->start(true);
}

void TutorialLayer::onEnter() {
	Node::onEnter();
	mv::Director::getInstance().getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true, this);
}

void TutorialLayer::onExit() {
	mv::Director::getInstance().getTouchDispatcher().removeDelegate(this);
	Node::onExit();
}
