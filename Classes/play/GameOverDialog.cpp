/*
 * Halts a lost play and lets the player buy a revival, start again or let it end. The world
 * driver's hook calls show(), which chooses the offer by the star the hero is on, pauses the game
 * and starts a count-down. A confirmed purchase revives the hero, the retry button resets the
 * scene, and closing or running out of time goes through endPlay(). Each of these ways out clears
 * m_open first, and the callbacks test it, so a late tap, tick or payment report cannot act on a
 * dialog that is already done. Nodes and actions are built once in init() and reused by each
 * show().
 */
#include "play/GameOverDialog.h"

#include <cstdio>
#include <string>
#include <vector>

#include "action/Actions.h"
#include "app/GameController.h"
#include "base/Log.h"
#include "dialogs/BaseDialogProtocol.h"
#include "director/Director.h"
#include "label/Label.h"
#include "play/FaceCS.h"
#include "play/GameScene.h"
#include "play/MoveNode.h"
#include "play/Ninja.h"
#include "play/RankLine.h"
#include "play/Star.h"
#include "profile/Bank.h"
#include "profile/DataManager.h"
#include "profile/UserData.h"
#include "services/DataAnalysis.h"
#include "services/FacebookManager.h"
#include "services/FriendsRank.h"
#include "services/Host.h"
#include "services/MusicManager.h"
#include "services/Payment.h"
#include "sprite/Scale9Sprite.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteBatchNode.h"
#include "widgets/Button.h"
#include "widgets/TextSprite.h"

namespace {

constexpr mv::Vec2 kPlace{480.0f, 320.0f};
// Only a starting value: show() sets the count-down to kCountDown before the tick is scheduled.
constexpr float kCreatedCountDown = 5.0f;
// What the count-down reads once a purchase is asked for: it no longer runs.
constexpr float kNoCountDown = 100000.0f;

// Dim.
constexpr float kDimScale = 28.0f;
// Held only while the dialog is still hidden; show() starts the dim at 0 and fades it to
// kDimShownOpacity.
constexpr uint8_t kDimCreatedOpacity = 180;
constexpr uint8_t kDimShownOpacity = 80;

// Balance group.
constexpr mv::Vec2 kBalancePlace{0.0f, 210.0f};
constexpr mv::Vec2 kBalanceInner{-30.0f, 0.0f};
constexpr mv::Vec2 kCountBgPlace{-69.0f, 0.0f};
constexpr mv::Vec2 kGemIconPlace{-159.0f, -4.0f};
constexpr mv::Vec2 kGemCountPlace{-120.0f, 1.0f};
// Fourteen characters, as many as the frames buildBalance() asks for; the two have to change
// together.
constexpr const char* kBaseGlyphs = "0123456789:,+.";

// Panel group.
constexpr mv::Size kPanelSize{450.0f, 350.0f};
constexpr mv::Vec2 kTitlePlace{0.0f, 105.0f};
constexpr mv::Vec2 kNeedPlace{-5.0f, -89.0f};
constexpr mv::Vec2 kClosePlace{206.0f, 156.0f};
constexpr mv::Vec2 kSavePlace{0.0f, -138.0f};
// The panel's centre starts 600 below its resting place, rises to 50 above it and then settles at
// 0.
constexpr mv::Vec2 kPanelStart{0.0f, -600.0f};
constexpr mv::Vec2 kPanelOvershoot{0.0f, 50.0f};

// Retry group.
constexpr mv::Vec2 kBetterPlace{0.0f, 70.0f};
constexpr mv::Vec2 kBetter2Place{0.0f, -15.0f};
constexpr mv::Vec2 kStarPlace{0.0f, -80.0f};
constexpr mv::Vec2 kRetryPlace{0.0f, -138.0f};

// Rank group.
constexpr mv::Vec2 kRankPlace{0.0f, 23.0f};
constexpr float kRankScale = 0.7f;
constexpr mv::Vec2 kRankLine1Place{0.0f, 10.0f};
constexpr mv::Vec2 kRankLine2Place{0.0f, -53.0f};
// Ten digits, the # and 26 letters make the 37 of kRankGlyphCount. There are no small letters, so
// the texts in dealRank() are written in capitals.
constexpr const char* kRankGlyphs = "0123456789#ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kRankGlyphCount = 37;
constexpr float kRankNameSize = 40.0f;
constexpr mv::Color3B kRankNameColor{255, 186, 19};

// Entrance, pulses and exit.
constexpr float kEaseRate = 0.3f;
constexpr float kTitlePulseTime = 0.5f;
constexpr float kSavePulseTime = 0.8f;
constexpr float kPulseScaleX = 1.04f;
constexpr float kPulseScaleY = 0.94f;
constexpr float kShrinkTime = 0.5f;

// One beat stretches and flattens the node, then returns it to scale 1, so it lasts twice the
// given time: 1 s for the title and 1.6 s for the save button.
mv::FiniteTimeAction* pulse(float time) {
	return mv::Sequence::create(mv::ScaleTo::create(time, kPulseScaleX, kPulseScaleY), mv::ScaleTo::create(time, 1.0f));
}

// The dialog whose calls the world driver's game-over hooks hold: the one
// that entered a scene last. A dialog leaving clears them only when they are
// its own, so a scene fading out after the next one came in takes nothing away.
const GameOverDialog*& hookedDialog() {
	// Returned by reference, so callers both read the holder and replace it through this function.
	static const GameOverDialog* dialog = nullptr;
	return dialog;
}

mv::Sprite* addSprite(mv::Node* parent, const char* frame, mv::Vec2 place) {
	mv::Sprite* sprite = mv::Sprite::createWithSpriteFrameName(frame);
	sprite->setPosition(place);
	parent->addChild(sprite);
	return sprite;
}

}  // namespace

GameOverDialog::GameOverDialog() = default;

// Repeats the clean-up of onExit() for a dialog destroyed without it: the hooks and the pay
// receiver hold a bare pointer to this object and must not outlive it.
GameOverDialog::~GameOverDialog() {
	removePayReceiver();
	if (hookedDialog() == this) {
		MoveNode::setGameOverHooks({});
		hookedDialog() = nullptr;
	}
}

// --- Creation ---

GameOverDialog* GameOverDialog::create() {
	return mv::createAutoreleased<GameOverDialog>();
}

// Builds everything hidden. A false result means a glyph set or the panel's batch could not be
// made; show() uses these parts without testing them, so a dialog that failed here must not be
// shown.
bool GameOverDialog::init() {
	if (!Node::init()) return false;
	setPosition(kPlace);
	setVisible(false);
	m_countDown = kCreatedCountDown;

	m_dim = mv::Sprite::createWithSpriteFrameName("g_ui_backshadow.png");
	m_dim->setScale(kDimScale);
	m_dim->setOpacity(kDimCreatedOpacity);
	addChild(m_dim);
	if (!buildBalance() || !buildPanel()) return false;
	buildActions();
	return true;
}

bool GameOverDialog::buildBalance() {
	m_balanceGroup = mv::Node::create();
	m_balanceGroup->setPosition(kBalancePlace);
	addChild(m_balanceGroup);
	// The entrance scales the outer group from 0, so the balance grows around the group's origin
	// while this inner node only shifts the contents 30 to the left.
	mv::Node* inner = mv::Node::create();
	inner->setPosition(kBalanceInner);
	m_balanceGroup->addChild(inner);
	addSprite(inner, "num_count_bg.png", kCountBgPlace);
	addSprite(inner, "base_gems.png", kGemIconPlace);
	m_gemCount = TextSprite::create(kBaseGlyphs, TextSprite::frameNames("base_num_%d.png", 0, 14), "scene/base.png", 8,
	                                wtTextAlignmentLeft);
	if (!m_gemCount) {
		mv::Log::warn("gameover", "no gem count glyphs");
		return false;
	}
	// Anchored at its left edge, so a longer number grows to the right, away from the gem icon.
	m_gemCount->setAnchorPoint(mv::Vec2(0.0f, 0.5f));
	m_gemCount->setPosition(kGemCountPlace);
	m_gemCount->setString("0");
	inner->addChild(m_gemCount);
	return true;
}

bool GameOverDialog::buildPanel() {
	m_panelGroup = mv::Node::create();
	addChild(m_panelGroup);
	mv::Scale9Sprite* back = mv::Scale9Sprite::createWithSpriteFrameName("dialog_bg_s9.png");
	back->setPreferredSize(kPanelSize);
	m_panelGroup->addChild(back);

	mv::SpriteBatchNode* batch = mv::SpriteBatchNode::create("gamesceneui.png");
	if (!batch) {
		mv::Log::warn("gameover", "no gamesceneui.png for the panel");
		return false;
	}
	m_panelGroup->addChild(batch);
	m_title = addSprite(batch, "saveme_save_me.png", kTitlePlace);
	m_need = addSprite(batch, "saveme_need.png", kNeedPlace);

	m_closeButton =
	    NormalButton::create(Button::frameNamed("saveme_close.png"), Button::frameNamed("saveme_closeon.png"),
	                         ButtonTarget(this, &GameOverDialog::closeClickCallBack));
	// Press and release pass through the dialog's handlers to the button's own look methods.
	// show() calls the release one directly, so a button left pressed at the last closing opens in
	// its normal look.
	m_closeButton->setSelectedTarget(this, &GameOverDialog::closeSelectCallBack);
	m_closeButton->setUnselectedTarget(this, &GameOverDialog::closeUnselectCallBack);
	m_closeButton->setPosition(kClosePlace);
	batch->addChild(m_closeButton);

	m_saveButton = NormalButton::create(Button::frameNamed("saveme_ok_01.png"), Button::frameNamed("saveme_ok_02.png"),
	                                    ButtonTarget(this, &GameOverDialog::okClickCallBack));
	m_saveButton->setSelectedTarget(this, &GameOverDialog::okSelectCallBack);
	m_saveButton->setUnselectedTarget(this, &GameOverDialog::okUnselectCallBack);
	m_saveButton->setPosition(kSavePlace);
	batch->addChild(m_saveButton);

	return buildRetry(m_panelGroup) && buildRank(m_panelGroup);
}

// Shares the panel, and even the button's place, with the save offer, so setOffer() has to keep
// one of the two hidden.
bool GameOverDialog::buildRetry(mv::Node* panel) {
	m_retryGroup = mv::Node::create();
	panel->addChild(m_retryGroup);
	addSprite(m_retryGroup, "g_ui_better.png", kBetterPlace);
	addSprite(m_retryGroup, "g_ui_better2.png", kBetter2Place);
	addSprite(m_retryGroup, "topBar_star.png", kStarPlace);
	m_retryButton = NormalButton::create(Button::frameNamed("g_ui_better_retryon.png"),
	                                     Button::frameNamed("g_ui_better_retryoff.png"),
	                                     ButtonTarget(this, &GameOverDialog::betterCallBack0));
	m_retryButton->setPosition(kRetryPlace);
	m_retryGroup->addChild(m_retryButton);
	return true;
}

bool GameOverDialog::buildRank(mv::Node* panel) {
	m_rankGroup = mv::Node::create();
	// Places inside the group are scaled as well: the second line at -53 ends up at 23 - 53 x 0.7
	// = -14.1 in the panel.
	m_rankGroup->setPosition(kRankPlace);
	m_rankGroup->setScale(kRankScale);
	panel->addChild(m_rankGroup);
	const std::vector<std::string> frames = TextSprite::frameNames("rankscore%d.png", 0, kRankGlyphCount);
	m_rankLine1 = TextSprite::create(kRankGlyphs, frames, "gamesceneui.png", 24, wtTextAlignmentCenter);
	m_rankLine2 = TextSprite::create(kRankGlyphs, frames, "gamesceneui.png", 24, wtTextAlignmentCenter);
	if (!m_rankLine1 || !m_rankLine2) {
		mv::Log::warn("gameover", "no rank glyphs");
		return false;
	}
	m_rankLine1->setPosition(kRankLine1Place);
	m_rankLine1->setString("");
	m_rankGroup->addChild(m_rankLine1);
	m_rankLine2->setPosition(kRankLine2Place);
	m_rankLine2->setString("");
	m_rankGroup->addChild(m_rankLine2);
	// "" is the engine's default system font.
	m_rankName = mv::Label::create("", "", kRankNameSize);
	m_rankName->setColor(kRankNameColor);
	// Left-anchored because countRankScore3Position() yields the place of the name's left edge.
	m_rankName->setAnchorPoint(mv::Vec2(0.0f, 0.5f));
	m_rankGroup->addChild(m_rankName);
	return true;
}

// The members hold these actions so that each show() can run the same objects again. The panel
// takes 0.6 s to arrive; the balance waits 0.3 s and is at rest after 0.85 s, so it starts growing
// while the panel is still moving.
void GameOverDialog::buildActions() {
	m_balanceIn = mv::Sequence::create(mv::DelayTime::create(0.3f),
	                                   mv::EaseIn::create(mv::ScaleTo::create(0.5f, 1.1f), kEaseRate),
	                                   mv::ScaleTo::create(0.05f, 1.0f));
	m_panelIn = mv::Sequence::create(mv::EaseOut::create(mv::MoveTo::create(0.5f, kPanelOvershoot), kEaseRate),
	                                 mv::MoveTo::create(0.1f, mv::Vec2(0.0f, 0.0f)));
	m_dimIn = mv::EaseOut::create(mv::FadeTo::create(0.3f, kDimShownOpacity), kEaseRate);
	m_titlePulse = mv::RepeatForever::create(pulse(kTitlePulseTime));
	m_savePulse = mv::RepeatForever::create(pulse(kSavePulseTime));
	// Leaves the dialog at scale 0 and hidden, which show() has to undo before anything can be
	// seen again.
	m_shrink = mv::Sequence::create(mv::ScaleTo::create(kShrinkTime, 0.0f), mv::Hide::create());
}

// --- Opening ---

void GameOverDialog::show() {
	GameController& game = GameController::getInstance();
	const Ninja* hero = game.getNinja();
	const Star* star = hero ? hero->getOnStar() : nullptr;
	// With no hero, or a hero on no star, the index counts as 0.
	m_starIndex = star ? star->getStarIndex() : 0;

	// Beyond kLastRetryStar the player is offered a paid revival; up to and including it, a new
	// try.
	if (m_starIndex > kLastRetryStar) {
		setOffer(Offer::Save);
		DataAnalysis::showSaveme();
	} else {
		setOffer(Offer::Retry);
	}

	m_countDown = kCountDown;
	game.setPause(true);

	// The entrance, from the start every time.
	stopAllActions();
	// Each part is stopped before its retained action runs again, and put back to its starting
	// value, because the previous closing may have left it anywhere along the way. The dialog's
	// own actions were stopped just above, so a shrink still running from endPlay() cannot hide
	// the reopened dialog.
	m_balanceGroup->stopAllActions();
	m_balanceGroup->setScale(0.0f);
	m_balanceGroup->runAction(m_balanceIn.get());
	m_panelGroup->stopAllActions();
	m_panelGroup->setPosition(kPanelStart);
	m_panelGroup->runAction(m_panelIn.get());
	m_dim->stopAllActions();
	m_dim->setOpacity(0);
	m_dim->runAction(m_dimIn.get());
	m_title->stopAllActions();
	m_title->setScale(1.0f);
	m_title->runAction(m_titlePulse.get());
	m_saveButton->stopAllActions();
	m_saveButton->setScale(1.0f);
	m_saveButton->runAction(m_savePulse.get());

	schedule(&GameOverDialog::saveMeTimeCallBack, kTickInterval);
	setVisible(true);
	setScale(1.0f);
	// The longest int, -2147483648, takes 11 characters and the terminator, so 16 are enough.
	char gems[16];
	std::snprintf(gems, sizeof gems, "%d", Bank::getInstance().getGems());
	m_gemCount->setString(gems);

	MusicManager::playSound("m_lose");
	// The props end before the music stops: each switch lets the music follow.
	game.setTimeAuto(0.0f);
	game.setAutoRun(false);
	game.setTimeMagnet(0.0f);
	game.setMagnet(false);
	game.setTimeDouble(0.0f);
	game.setDoubleScore(false);
	MusicManager::stopBackMusic();

	// Runs for either offer, though setOffer() keeps the rank group hidden unless the offer is to
	// save.
	dealRank();

	// endPlay() disabled the buttons, so a dialog shown a second time has to enable them again.
	setButtonsEnabled(true);
	m_closeButton->normalUnselectedS(m_closeButton);
	m_saveButton->normalUnselectedS(m_saveButton);
	m_retryButton->normalUnselectedS(m_retryButton);
	// Set near the end: until here the button callbacks and the tick return early and touches are
	// not claimed.
	m_open = true;
	installPayReceiver();
}

void GameOverDialog::setOffer(Offer offer) {
	m_offer = offer;
	const bool save = offer == Offer::Save;
	m_title->setVisible(save);
	m_need->setVisible(save);
	m_saveButton->setVisible(save);
	m_rankGroup->setVisible(save);
	m_retryGroup->setVisible(!save);
	m_closeButton->setVisible(true);
}

void GameOverDialog::setButtonsEnabled(bool enabled) {
	m_closeButton->setEnabled(enabled);
	m_saveButton->setEnabled(enabled);
	m_retryButton->setEnabled(enabled);
}

// Fills the rank lines from one of three results: nothing to say blanks all three texts, a record
// in reach uses two lines, and a rival to pass uses both lines with the rival's name beside the
// second.
void GameOverDialog::dealRank() {
	static const std::vector<FriendsRankItem> kNoRanking;
	static const std::string kNoId;
	const GameController& game = GameController::getInstance();
	// Read only: a play without the social managers has no ranking.
	const std::vector<FriendsRankItem>& ranking =
	    FriendsRank::hasSharedFriendsRank() ? FriendsRank::sharedFriendsRank()->getRankItems() : kNoRanking;
	const std::string& ownId =
	    FacebookManager::hasSharedFacebookManager() ? FacebookManager::sharedFacebookManager()->getOwnId() : kNoId;
	const RankLine line = RankLine::count(game.getScore(), game.getBestScore(), ranking, ownId);

	// The rival case moves the second line aside, so both lines go back to their places first;
	// otherwise a later record text would stand off centre.
	m_rankLine1->setPosition(kRankLine1Place);
	m_rankLine2->setPosition(kRankLine2Place);
	if (line.kind == RankLine::Kind::None) {
		m_rankLine1->setString("");
		m_rankLine2->setString("");
		m_rankName->setString("");
		return;
	}

	char text[64];
	std::snprintf(text, sizeof text, "ONLY %d SCORE", line.gap);
	m_rankLine1->setString(text);
	if (line.kind == RankLine::Kind::Record) {
		m_rankLine2->setString("TO CREATE A NEW RECORD");
		m_rankName->setString("");
		return;
	}

	std::snprintf(text, sizeof text, "TO PASS #%d", line.rank);
	m_rankLine2->setString(text);
	// The text and the name must both be set before either is measured below. The leading space
	// keeps the name apart from the rank.
	m_rankName->setString(" " + line.name);
	// The second line and the name read as one line centred together.
	const float nameWidth = m_rankName->getContentSize().width;
	m_rankLine2->setPosition(countRankScore2Position(nameWidth));
	m_rankName->setPosition(m_rankLine2->getPosition() + countRankScore3Position(m_rankLine2->getTextSize().width));
}

// Half the name's width to the left makes room for it. The height repeats that of kRankLine2Place,
// so a change to one needs the other.
mv::Vec2 GameOverDialog::countRankScore2Position(float width) {
	return mv::Vec2(-width / 2.0f, -53.0f);
}

// An offset from the second line's centre, not a place in the group: half that line's width, a gap
// of 10, and 13 down.
mv::Vec2 GameOverDialog::countRankScore3Position(float width) {
	return mv::Vec2(10.0f + width / 2.0f, -13.0f);
}

// --- Count-down ---

bool GameOverDialog::isCountingDown() const {
	return isScheduled(&GameOverDialog::saveMeTimeCallBack);
}

void GameOverDialog::saveMeTimeCallBack(float dt) {
	if (!m_open) return;
	// The time that really passed, so the wait is kCountDown seconds however
	// the frames fall.
	m_countDown -= dt;
	// Running out of time counts as closing: a life is given back only when the offer was a retry.
	if (m_countDown < 0.0f) endPlay(m_offer == Offer::Retry);
}

// Ends the play for good, with refund returning one life. m_open is cleared before anything else,
// so callbacks reached from the calls below find the dialog closed.
void GameOverDialog::endPlay(bool refund) {
	m_open = false;
	// The tick stops here: running on, it would end the play (and refund)
	// again.
	unschedule(&GameOverDialog::saveMeTimeCallBack);
	removePayReceiver();
	// The dialog stays visible for the half second of the shrink, so its buttons must stop
	// answering now.
	setButtonsEnabled(false);
	if (GameScene* scene = findGameScene()) {
		scene->toEndScene();
	} else {
		mv::Log::warn("gameover", "no game scene to end the play in");
	}
	// The life is added before the save so that it is part of the saved data, and it is given even
	// when no scene was found.
	if (refund) UserData::sharedUserData()->addLife(1);
	DataManager::saveData();
	stopAllActions();
	runAction(m_shrink.get());
}

// Closes at once, without the shrink, for the two cases where the player goes on: a revival and a
// new try. The title and save pulses repeat forever, so they have to be stopped by hand.
void GameOverDialog::hideNow() {
	m_open = false;
	unschedule(&GameOverDialog::saveMeTimeCallBack);
	removePayReceiver();
	stopAllActions();
	m_balanceGroup->stopAllActions();
	m_panelGroup->stopAllActions();
	m_dim->stopAllActions();
	m_title->stopAllActions();
	m_saveButton->stopAllActions();
	setVisible(false);
}

// --- Buttons ---

void GameOverDialog::closeClickCallBack(mv::Ref*) {
	MusicManager::playSound("m_button");
	if (!m_open) return;
	// Closing a retry offer gives the life back, as the time-out does; closing a save offer does
	// not.
	endPlay(m_offer == Offer::Retry);
}

void GameOverDialog::okClickCallBack(mv::Ref*) {
	MusicManager::playSound("m_button");
	okUnselectCallBack(m_saveButton);
	if (!m_open || m_offer != Offer::Save) return;
	// The wait is suspended, so a slow purchase cannot run into the time-out. The dialog stays
	// open meanwhile: the close button still works, and paySuccessCallBack() needs m_open to
	// accept the result.
	m_countDown = kNoCountDown;
	unschedule(&GameOverDialog::saveMeTimeCallBack);
	Payment::sharedPayment()->doCheckOutAction(kSaveItem);
	DataAnalysis::preSaveme();
}

void GameOverDialog::betterCallBack0(mv::Ref*) {
	MusicManager::playSound("m_button");
	if (!m_open || m_offer != Offer::Retry) return;
	// Closed before the scene is reset, so the new play starts with no tick and no pay receiver
	// left over. No life is given back here, unlike on closing.
	hideNow();
	MusicManager::stopBackMusic();
	if (GameScene* scene = findGameScene()) {
		scene->reset();
	} else {
		mv::Log::warn("gameover", "no game scene to start a new play in");
	}
}

// This handler and the three after it ignore the sender and act on the member button, which lets
// okClickCallBack() call one of them directly.
void GameOverDialog::closeSelectCallBack(mv::Ref*) {
	m_closeButton->normalSelectedS(m_closeButton);
}

void GameOverDialog::closeUnselectCallBack(mv::Ref*) {
	m_closeButton->normalUnselectedS(m_closeButton);
}

void GameOverDialog::okSelectCallBack(mv::Ref*) {
	m_saveButton->normalSelectedS(m_saveButton);
}

void GameOverDialog::okUnselectCallBack(mv::Ref*) {
	m_saveButton->normalUnselectedS(m_saveButton);
}

// --- Purchases ---

void GameOverDialog::PayReceiver::operator()() const {
	// The dialog may take this receiver out of Payment (destroying it)
	// while handling the report: nothing here is touched after the call.
	dialog->paySuccessCallBack(kSaveItem);
}

// The flag makes a repeated show() harmless to the receiver already in place. The receiver holds a
// bare pointer to the dialog, which is why every way of closing or leaving takes it out again.
void GameOverDialog::installPayReceiver() {
	if (m_receiverInstalled) return;
	Payment::sharedPayment()->setReviveReceiver(PayReceiver{this});
	m_receiverInstalled = true;
}

void GameOverDialog::removePayReceiver() {
	if (!m_receiverInstalled) return;
	m_receiverInstalled = false;
	// When Payment no longer exists there is no receiver to take out, and asking for the shared
	// object is avoided.
	if (!Payment::hasSharedPayment()) return;
	Payment* payment = Payment::sharedPayment();
	// Someone who replaced the receiver meanwhile keeps it.
	const PayReceiver* mine = payment->getReviveReceiver().target<PayReceiver>();
	// target() gives null when another kind of callable is installed, and the pointer test tells
	// this dialog's receiver from another dialog's. Clearing destroys the object mine points to,
	// so it must not be used afterwards.
	if (mine && mine->dialog == this) payment->setReviveReceiver(nullptr);
}

// Handles the report of a purchase. Both early exits for the save item still report the success
// but leave the play as it is.
void GameOverDialog::paySuccessCallBack(int item) {
	if (item != kSaveItem) return;
	if (!m_open || m_offer != Offer::Save) {
		DataAnalysis::successSaveme();  // not offered now: only reported
		return;
	}
	DataAnalysis::successSaveme();
	GameController& game = GameController::getInstance();
	if (!game.getNinja()) return;  // the play is gone: only reported
	// Closing comes first: it clears m_open, so a second report of the same purchase cannot revive
	// the hero twice. The hero and the extra time are then in place before the pause is lifted.
	hideNow();
	reviveHero();
	game.addTimeGame(kReviveTime);
	game.setPause(false);
	MusicManager::playGameBackMusic();
}

void GameOverDialog::reviveHero() {
	if (Ninja* hero = GameController::getInstance().getNinja()) hero->revive();
}

// --- Touches and the scene ---

bool GameOverDialog::touchBegan(const mv::Touch&) {
	// The delegate stays registered for as long as the dialog is in the scene, so this result
	// alone decides whether it claims touches: all of them while open, none while closed.
	return m_open;
}

void GameOverDialog::onEnter() {
	Node::onEnter();
	mv::Director::getInstance().getTouchDispatcher().addTargetedDelegate(this, BaseDialogProtocol::kTouchPriority, true,
	                                                                     this);
	BaseDialogProtocol::raiseButtons(this);
	MoveNode::GameOverHooks hooks;
	// Both calls capture this as a bare pointer; onExit() or the destructor withdraws them while
	// this dialog is still the holder.
	hooks.showGameOver = [this] { show(); };
	hooks.setFaceState = [this](int state) { setFaceState(state); };
	MoveNode::setGameOverHooks(std::move(hooks));
	hookedDialog() = this;
}

// Undoes onEnter() and also drops a receiver still installed by an open dialog.
void GameOverDialog::onExit() {
	mv::Director::getInstance().getTouchDispatcher().removeDelegate(this);
	if (hookedDialog() == this) {
		MoveNode::setGameOverHooks({});
		hookedDialog() = nullptr;
	}
	// A purchase confirmed after the scene has gone is not this dialog's.
	removePayReceiver();
	Node::onExit();
}

// Searches upwards, so the dialog may sit at any depth below the game scene. The result is null
// outside one, and the callers log that and carry on.
GameScene* GameOverDialog::findGameScene() const {
	for (mv::Node* node = getParent(); node; node = node->getParent()) {
		if (auto* scene = dynamic_cast<GameScene*>(node)) return scene;
	}
	return nullptr;
}

// Looks for the face among the dialog's siblings and sets the first one found, so both must be
// children of the same node. Without a parent or a face the call does nothing.
void GameOverDialog::setFaceState(int state) const {
	mv::Node* parent = getParent();
	if (!parent) return;
	for (mv::Node* child : parent->getChildren()) {
		if (auto* face = dynamic_cast<FaceCS*>(child)) {
			face->setFaceState(state);
			return;
		}
	}
}
