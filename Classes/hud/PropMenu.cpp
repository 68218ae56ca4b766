/*
 * Runs the row of prop buttons: a tap spends one unit, applies the prop through GameController
 * and, for all but add time, empties the slot's bar, which refills while the effect lasts. The use
 * call-backs share one path: ask Props for the unit, set the effect, start the bar, then
 * finishUse(), which must come after the bar's action because it stops the bar of a slot that has
 * just run out. update() offers hints, tops up bars whose effect has ended, then lights the rims.
 * checkNumber() only greys slots out; reset() brings them back.
 */
#include "hud/PropMenu.h"

#include <cstdio>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "base/Log.h"
#include "hud/CheckPointTime.h"
#include "hud/GameMenuLayer.h"
#include "hud/TimeUI.h"
#include "play/Ninja.h"
#include "play/Star.h"
#include "play/TutorialLayer.h"
#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "profile/GameData.h"
#include "profile/Props.h"
#include "profile/TutorialManager.h"
#include "sprite/ProgressTimer.h"
#include "sprite/Sprite.h"
#include "widgets/Button.h"
#include "widgets/TextSprite.h"

namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kEaseRate = 0.3f;
const mv::Vec2 kRestPlace{100.0f, 10.0f};
const mv::Vec2 kAwayPlace{100.0f, -110.0f};

const mv::Vec2 kBadgePlace{40.0f, -25.0f};
const mv::Vec2 kCountPlace{41.0f, -20.0f};
const mv::Vec2 kUseEffectPlace{0.0f, -30.0f};
constexpr int kBadgeZ = 1;
constexpr int kCountZ = 2;
constexpr int kUseEffectZ = 3;
constexpr float kCountScale = 0.6f;
constexpr uint8_t kCountOpacity = 200;
// The base glyphs are light digits in a dark outline: left untinted, since a
// dark tint would merge the two into a blob.
// An empty slot's button; nothing but reset() takes it off.
constexpr mv::Color3B kEmptyTint{50, 50, 50};
// White leaves a picture's colours as they are. The tint also serves as state: refreshRims() and
// reset() tell an empty slot by its button's colour, so kEmptyTint must not be given for another
// reason.
constexpr mv::Color3B kUntinted{255, 255, 255};

// A bar at or above this is ready; a refill that reached 100 is left there.
constexpr float kReadyPercent = 99.0f;
constexpr uint8_t kRefilledOpacity = 50;
constexpr float kTapScale = 0.8f;
constexpr float kTapHalfTime = 0.1f;

// Digits and ":" of the base glyphs.
constexpr const char* kCountGlyphs = "0123456789:";
constexpr int kCountGlyphCount = 11;
constexpr const char* kCountTexture = "scene/base.png";

// In the menu layer's coordinates: x points from the screen's left edge and
// y above its bottom edge.
mv::Vec2 place(mv::Vec2 frame) {
	// The screen offset is taken off: with a horizontal offset of 40, the resting x of 100 becomes
	// 60.
	return mv::Vec2(frame.x - ScreenChanger::getOffsetX(), frame.y - ScreenChanger::getOffsetY());
}

mv::ActionInterval* makeTap() {
	return mv::Sequence::create(mv::ScaleTo::create(kTapHalfTime, kTapScale), mv::ScaleTo::create(kTapHalfTime, 1.0f));
}

// The same action object serves every tap on a slot's part, so a run still going is stopped before
// it starts again. Only this action is stopped; others on the node go on.
void rerun(mv::Node* node, mv::Action* action) {
	node->stopAction(action);
	node->runAction(action);
}

}  // namespace

PropMenu::PropMenu() = default;
PropMenu::~PropMenu() = default;

PropMenu* PropMenu::createPropMenu() {
	return mv::createAutoreleasedWith<PropMenu>(&PropMenu::initPropMenu);
}

bool PropMenu::initPropMenu() {
	if (!Node::init()) return false;
	setAnchorPoint(mv::Vec2(0.0f, 0.0f));
	setPosition(place(kRestPlace));
	for (int i = 0; i < kSlotCount; ++i)
		buildSlot(m_slots[i], SLOTS[i]);
	checkNumber();

	m_slideIn = mv::EaseIn::create(mv::MoveTo::create(kSlideTime, place(kRestPlace)), kEaseRate);
	m_slideOut = mv::EaseIn::create(mv::MoveTo::create(kSlideTime, place(kAwayPlace)), kEaseRate);
	scheduleUpdate();
	return true;
}

void PropMenu::buildSlot(Slot& slot, const SlotRule& rule) {
	// The rule is kept by address, so its table must outlive the menu. It is set first because
	// showCount() below reads it.
	slot.rule = &rule;
	SlotParts& parts = slot.parts;
	parts.node = mv::Node::create();
	parts.node->setPosition(rule.x, kSlotY);
	addChild(parts.node);

	ButtonTarget use;
	switch (rule.kind) {
		case GameData::kPropDouble:
			use = ButtonTarget(this, &PropMenu::propDoubleCallBack);
			break;
		case GameData::kPropMagnet:
			use = ButtonTarget(this, &PropMenu::propMagnetCallBack);
			break;
		case GameData::kPropAddTime:
			use = ButtonTarget(this, &PropMenu::propAddTimeCallBack);
			break;
		default:
			use = ButtonTarget(this, &PropMenu::propAutoCallBack);
			break;
	}
	parts.button = Button::create(Button::frameNamed(rule.button), use);
	parts.button->setTapSound("m_button");
	parts.node->addChild(parts.button);

	// Fills from its right edge: an emptied bar comes back from the right.
	parts.bar = mv::ProgressTimer::createWithSprite(mv::Sprite::createWithSpriteFrameName(rule.bar));
	parts.bar->setType(mv::ProgressTimer::Type::Bar);
	parts.bar->setMidpoint(mv::Vec2(1.0f, 0.0f));
	parts.bar->setBarChangeRate(mv::Vec2(1.0f, 0.0f));
	parts.bar->setPercentage(100.0f);
	parts.node->addChild(parts.bar);

	// The bar is left dimmed after a use (and the button may carry a tint):
	// the rim is what tells a usable button from a spent one.
	parts.readyRim = mv::Sprite::createWithSpriteFrameName("g_ui_propready.png");
	parts.readyRim->setVisible(false);
	parts.node->addChild(parts.readyRim);

	parts.badge = mv::Sprite::createWithSpriteFrameName("g_ui_propnumber.png");
	parts.badge->setPosition(kBadgePlace);
	parts.node->addChild(parts.badge, kBadgeZ);

	parts.count = TextSprite::create(kCountGlyphs, TextSprite::frameNames("base_num_%d.png", 0, kCountGlyphCount),
	                                 kCountTexture, kCountGlyphCount, wtTextAlignmentLeft);
	if (parts.count) {
		parts.count->prepareGlyphs(kCountGlyphCount);  // counts that grow in play make no glyph then
		parts.count->setPosition(kCountPlace);
		parts.count->setScale(kCountScale);
		parts.count->setOpacity(kCountOpacity);
		parts.node->addChild(parts.count, kCountZ);
		showCount(slot);
	} else {
		mv::Log::warn("props", "the prop counts are missing their glyphs and show no digits");
	}

	parts.useEffect = mv::Sprite::createWithSpriteFrameName("g_ui_useprop.png");
	parts.useEffect->setPosition(kUseEffectPlace);
	parts.useEffect->setVisible(false);
	parts.node->addChild(parts.useEffect, kUseEffectZ);

	// An action drives one node at a time. Button and bar can bounce together, as on add time,
	// hence one tap action for each.
	slot.buttonTap = makeTap();
	slot.barTap = makeTap();
	// Both halves last 0.8 s: the picture grows for 0.8 s while the fade waits 0.6 s and takes 0.2
	// s, so it is gone just as it reaches full size. The start scale comes from showUseProp().
	slot.useEffectPop = mv::Spawn::create(
	    mv::Sequence::create(mv::Show::create(), mv::EaseIn::create(mv::ScaleTo::create(0.8f, 2.0f), kEaseRate),
	                         mv::Hide::create()),
	    mv::Sequence::create(mv::DelayTime::create(0.6f), mv::FadeOut::create(0.2f)));
}

// --- Slots ---

PropMenu::Slot& PropMenu::slotOf(int kind) {
	return const_cast<Slot&>(static_cast<const PropMenu*>(this)->slotOf(kind));
}

const PropMenu::Slot& PropMenu::slotOf(int kind) const {
	for (const Slot& slot : m_slots) {
		if (slot.rule->kind == kind) return slot;
	}
	// Where the assert does not stop the program, an unknown kind gets the first slot, so the
	// reference is valid either way.
	MV_ASSERT(false, "not a prop kind");
	return m_slots[0];
}

const PropMenu::SlotParts& PropMenu::getParts(int kind) const {
	return slotOf(kind).parts;
}

void PropMenu::showCount(Slot& slot) {
	if (!slot.parts.count) return;
	char text[12];
	std::snprintf(text, sizeof text, "%d", Props::getInstance().getPropNumber(slot.rule->kind));
	slot.parts.count->setString(text);
}

TimeUI* PropMenu::getTimeUI() const {
	auto* layer = dynamic_cast<GameMenuLayer*>(getParent());
	return layer ? layer->getTimeUI() : nullptr;
}

// --- Uses ---

void PropMenu::propDoubleCallBack(Button* sender) {
	Props& props = Props::getInstance();
	if (!props.useDouble()) return;
	// The power serves twice, as the time of the effect and as the length of the refill, so the
	// bar is full about when the effect ends.
	const float power = props.getDoublePower();
	GameController& game = GameController::getInstance();
	game.setDoubleScore(true);
	game.setTimeDouble(power);
	game.setDoubleRate(2);
	Slot& slot = slotOf(GameData::kPropDouble);
	startRefill(slot, power);
	finishUse(slot, sender);
}

void PropMenu::propMagnetCallBack(Button* sender) {
	Props& props = Props::getInstance();
	if (!props.useMagnet()) return;
	const float power = props.getMagnetPower();
	GameController& game = GameController::getInstance();
	game.setMagnet(true);
	game.setTimeMagnet(power);
	Slot& slot = slotOf(GameData::kPropMagnet);
	startRefill(slot, power);
	finishUse(slot, sender);
}

void PropMenu::propAddTimeCallBack(Button* sender) {
	Props& props = Props::getInstance();
	if (!props.useAddTime()) return;
	const float power = props.getAddTimePower();
	GameController& game = GameController::getInstance();
	if (m_hooks.showAddTimeEffect) m_hooks.showAddTimeEffect();
	auto* layer = dynamic_cast<GameMenuLayer*>(getParent());
	// The banner takes whole seconds: a power of 7.5 is shown as 7, while the game is given 7.5.
	if (CheckPointTime* banner = layer ? layer->getCheckPointTime() : nullptr) {
		banner->show(static_cast<int>(power), false);
	}
	game.addTimeGame(power);
	Slot& slot = slotOf(GameData::kPropAddTime);
	// Add time never refills: its bar only bounces with the button.
	slot.parts.bar->stopAllActions();
	touchAction(slot.parts.bar);
	GameCount::getInstance().addAddTimeTimes(1);
	if (Ninja* ninja = game.getNinja()) ninja->showUseAddtime();
	finishUse(slot, sender);
}

void PropMenu::propAutoCallBack(Button* sender) {
	GameController& game = GameController::getInstance();
	Ninja* ninja = game.getNinja();
	// A big cannon fires the hero itself.
	const Star* star = ninja ? ninja->getOnStar() : nullptr;
	// Leaves before the tutorial and the stock are touched, so such a tap costs neither a step nor
	// a unit.
	if (star && star->isBigCannon()) return;
	TutorialManager& tutorial = TutorialManager::getInstance();
	if (tutorial.isTutorialGame()) {
		if (tutorial.getStep() != kAutoJumpStep) return;
		// The hint asked for this tap; it has done its work whatever follows.
		tutorial.addStep(1);
		tutorial.hide();
	}
	// Tested before useAuto(), so a tap in mid-leap spends no unit.
	if (!ninja || ninja->getNinjaState() != Ninja::kStanding) return;
	Props& props = Props::getInstance();
	if (!props.useAuto()) return;
	const float power = props.getAutoPower();
	Slot& slot = slotOf(GameData::kPropAuto);
	startRefill(slot, power);
	game.setAutoRun(true);
	game.setTimeAuto(power);
	finishUse(slot, sender);
}

void PropMenu::startRefill(Slot& slot, float power) {
	// The length is fixed inside the action, so a new one is made only when the power differs from
	// the last. With a power of 10 the bar reaches 50 after 5 s.
	if (!slot.refill || slot.refillPower != power) {
		slot.refill = mv::Spawn::create(mv::ProgressFromTo::create(power, 0.0f, 100.0f),
		                                mv::FadeTo::create(power, kRefilledOpacity));
		slot.refillPower = power;
	}
	mv::ProgressTimer* bar = slot.parts.bar;
	bar->stopAllActions();
	bar->setPercentage(0.0f);
	bar->runAction(slot.refill.get());
}

void PropMenu::finishUse(Slot& slot, Button* sender) {
	if (sender) touchAction(sender);
	showCount(slot);
	// Greys the slot if that was its last unit, which also stops the refill startRefill() has just
	// begun and leaves the bar at 0.
	checkNumber();
	showUseProp(slot.rule->effectIndex);
	DataManager::saveProp();

	TutorialManager& tutorial = TutorialManager::getInstance();
	// A negative tutorialStep means the slot has no hint. The test matters because -1 is also the
	// step set once a hint is done: without it such a slot would match that idle step. The clock
	// call pairs with the start(false) in checkPrompts().
	if (slot.rule->tutorialStep >= 0 && tutorial.getStep() == slot.rule->tutorialStep) {
		tutorial.setStep(-1);
		tutorial.hide();
		if (TimeUI* clock = getTimeUI()) clock->start(true);
	}
}

// --- Looks ---

void PropMenu::checkNumber() {
	const Props& props = Props::getInstance();
	for (Slot& slot : m_slots) {
		if (props.getPropNumber(slot.rule->kind) >= 1) continue;
		SlotParts& parts = slot.parts;
		parts.bar->setPercentage(0.0f);
		parts.bar->stopAllActions();
		parts.button->setColor(kEmptyTint);
		if (parts.count) parts.count->setVisible(false);
		parts.badge->setVisible(false);
	}
}

void PropMenu::showUseProp(int index) {
	for (Slot& slot : m_slots) {
		if (slot.rule->effectIndex != index) continue;
		mv::Sprite* effect = slot.parts.useEffect;
		effect->stopAllActions();
		// The last pop left the picture at scale 2 and faded out, so both are set back before each
		// run.
		effect->setScale(0.5f);
		effect->setOpacity(255);
		effect->runAction(slot.useEffectPop.get());
		return;
	}
}

void PropMenu::touchAction(mv::Node* node) {
	if (!node) return;
	for (Slot& slot : m_slots) {
		if (node == slot.parts.button) {
			rerun(node, slot.buttonTap.get());
			return;
		}
		if (node == slot.parts.bar) {
			rerun(node, slot.barTap.get());
			return;
		}
	}
	node->runAction(makeTap());
}

// --- Per frame ---

void PropMenu::update(float) {
	// The rims come last: they read the bar levels that refreshBars() may have just raised.
	checkPrompts();
	refreshBars();
	refreshRims();
}

void PropMenu::refreshRims() {
	const Props& props = Props::getInstance();
	for (Slot& slot : m_slots) {
		const SlotParts& parts = slot.parts;
		parts.readyRim->setVisible(props.getPropNumber(slot.rule->kind) > 0 &&
		                           parts.bar->getPercentage() >= kReadyPercent && parts.button->isEnabled() &&
		                           !(parts.button->getColor() == kEmptyTint));
	}
}

void PropMenu::checkPrompts() {
	GameController& game = GameController::getInstance();
	if (!game.isNinjaStanding()) {
		// One hint per landing: showing one disarms, and only a frame in which the hero is not
		// standing arms again. While no hint is due it stays armed and looks again next frame.
		m_promptArmed = true;
		return;
	}
	if (!m_promptArmed) return;
	TutorialManager& tutorial = TutorialManager::getInstance();
	// Never over another hint, nor inside the first play's lesson.
	const TutorialLayer* hint = tutorial.getTutorialLayer();
	if (tutorial.isTutorialGame() || (hint && hint->isVisible())) return;
	const Props& props = Props::getInstance();
	for (const PromptRule& prompt : PROMPTS) {
		// The first entry of PROMPTS that is due wins. An entry without isRunning is not held back
		// by a running effect.
		if (prompt.wasShown() || props.getPropNumber(prompt.kind) < 1) continue;
		if (prompt.isRunning && prompt.isRunning()) continue;
		// The same number finishUse() compares with, so using this prop closes the hint.
		tutorial.setStep(slotOf(prompt.kind).rule->tutorialStep);
		tutorial.show();
		prompt.markShown();
		if (TimeUI* clock = getTimeUI()) clock->start(false);
		DataManager::saveProp();
		DataManager::saveGameTutorial();
		m_promptArmed = false;
		return;
	}
}

void PropMenu::refreshBars() {
	GameController& game = GameController::getInstance();
	const Props& props = Props::getInstance();
	// The two arrays go by the same index. Add time is absent as it has no refill to end.
	const bool running[] = {game.isAutoRun(), game.isMagnet(), game.isDoubleScore()};
	const int kinds[] = {GameData::kPropAuto, GameData::kPropMagnet, GameData::kPropDouble};
	for (int i = 0; i < 3; ++i) {
		if (running[i] || props.getPropNumber(kinds[i]) <= 0) continue;
		mv::ProgressTimer* bar = slotOf(kinds[i]).parts.bar;
		// If the effect ends with the bar at 97, the refill is stopped and the bar lifted to 99; a
		// bar already at 99 or more is left to finish.
		if (bar->getPercentage() >= kReadyPercent) continue;
		bar->stopAllActions();
		bar->setPercentage(kReadyPercent);
	}
}

// --- HUD ---

void PropMenu::setButtonEnable(bool enabled) {
	for (Slot& slot : m_slots)
		slot.parts.button->setEnabled(enabled);
}

void PropMenu::show() {
	// Stops only the row's own slides; the refills run on the bars and go on.
	stopAllActions();
	setVisible(true);
	runAction(m_slideIn.get());
}

void PropMenu::hide() {
	stopAllActions();
	// The row stays visible below the edge, and its update keeps running.
	runAction(m_slideOut.get());
}

void PropMenu::pause() {
	setButtonEnable(false);
	pauseSchedulerAndActions();
	// The refills, bounces and pops run on the parts, not on this node: without this a bar would
	// go on filling through the pause.
	pauseParts(true);
}

void PropMenu::resume() {
	setButtonEnable(true);
	resumeSchedulerAndActions();
	pauseParts(false);
}

void PropMenu::pauseParts(bool paused) {
	for (Slot& slot : m_slots) {
		mv::Node* animated[] = {slot.parts.button, slot.parts.bar, slot.parts.useEffect};
		for (mv::Node* part : animated) {
			if (paused) {
				part->pauseSchedulerAndActions();
			} else {
				part->resumeSchedulerAndActions();
			}
		}
	}
}

void PropMenu::reset() {
	const Props& props = Props::getInstance();
	for (Slot& slot : m_slots) {
		showCount(slot);
		if (props.getPropNumber(slot.rule->kind) <= 0) continue;
		SlotParts& parts = slot.parts;
		// A refill left over from the last run must not run on into this one.
		parts.bar->stopAllActions();
		// Raised at once to the ready level, whatever the old refill had reached; the rim follows
		// at the next update().
		parts.bar->setPercentage(kReadyPercent);
		if (parts.count) parts.count->setVisible(true);
		parts.badge->setVisible(true);
		// Units won since the slot went empty (level rewards) make it usable again.
		if (parts.button->getColor() == kEmptyTint) {
			parts.button->setColor(kUntinted);
			parts.button->setEnabled(parts.button->isEnabled());
		}
	}
}
