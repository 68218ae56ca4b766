/*
 * Plays the end of a run: the hero falls from a numbered star, the dialog opens with either a
 * retry or a paid save, and the run then ends, restarts or goes on. The star's number decides the
 * offer and whether a life is given back, so cases sit on both sides of the change from 14 to 15.
 * Purchases are asked through the host and answered by calling its entry points directly, which
 * lets a test choose when, or how often, an answer comes. The rank line is checked twice from one
 * table, first as a computed result and then as the text and positions the dialog shows.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alloc/AllocationCounter.h"
#include "dialogs/GameOverFixture.h"
#include "label/Label.h"
#include "play/RankLine.h"
#include "profile/Bank.h"
#include "profile/DataManager.h"
#include "profile/GameData.h"
#include "profile/SaveKeys.h"
#include "profile/UserData.h"
#include "services/HostEntryPoints.h"
#include "services/HostHandlers.h"
#include "services/MusicHooks.h"
#include "services/Payment.h"
#include "widgets/Button.h"
#include "widgets/TextSprite.h"

namespace mv::test {
namespace {

using Offer = GameOverDialog::Offer;

// A plain name for the fixture, so the tests without parameters form a suite of their own beside
// the two parameterized ones.
class GameOverDialogTest : public GameOverFixture {};

// --- Opening ---

struct OfferCase {
	int star;
	Offer offer;
};

class GameOverOfferTest : public GameOverFixture, public ::testing::WithParamInterface<OfferCase> {};

// Lands and falls by hand instead of through fallFrom(), because the props have to be switched on
// between the two.
TEST_P(GameOverOfferTest, FallOffersTheRetryUpToStarFourteenAndTheSaveFromStarFifteen) {
	const OfferCase c = GetParam();
	buildDialog();
	// Set after the dialog is built, so the label must have picked up the new balance by the time
	// the offer is open.
	Bank::getInstance().setGems(1234);
	GameController& run = GameController::getInstance();
	// Standing first: a hero in auto-jump would fire off its star at once.
	Star* star = world->getStar(1);
	landOn(star);
	star->setStarIndex(c.star);
	// All three props are running with time left, so that the fall has something to switch off in
	// each of them.
	run.setAutoRun(true);
	run.setTimeAuto(3.0f);
	run.setMagnet(true);
	run.setTimeMagnet(4.0f);
	run.setDoubleScore(true);
	run.setTimeDouble(5.0f);
	MusicHooks::setBackgroundMusicPlaying(true);
	// Counted beforehand so that the check is for exactly one more play, whatever sounded earlier.
	const int loses = audio.plays("m_lose");

	world->showRevive();

	// The two offers exclude each other: the title, picture, save button and rank group show
	// together, and the retry group shows only when they do not. The close button is there in
	// both.
	const bool save = c.offer == Offer::Save;
	EXPECT_TRUE(dialog->isOpen());
	EXPECT_EQ(dialog->getOffer(), c.offer);
	EXPECT_EQ(dialog->getStarIndex(), c.star);
	EXPECT_EQ(dialog->getTitle()->isVisible(), save);
	EXPECT_EQ(dialog->getNeedPicture()->isVisible(), save);
	EXPECT_EQ(dialog->getSaveButton()->isVisible(), save);
	EXPECT_EQ(dialog->getRankGroup()->isVisible(), save);
	EXPECT_EQ(dialog->getRetryGroup()->isVisible(), !save);
	EXPECT_TRUE(dialog->getCloseButton()->isVisible());
	EXPECT_EQ(events("Show_Save_Me"), save ? 1 : 0);

	EXPECT_TRUE(dialog->isVisible());
	EXPECT_TRUE(dialog->isCountingDown());
	EXPECT_FLOAT_EQ(dialog->getCountDown(), GameOverDialog::kCountDown);
	EXPECT_TRUE(run.isPause());
	EXPECT_EQ(dialog->getGemCount()->getString(), "1234");
	EXPECT_EQ(audio.plays("m_lose"), loses + 1);
	EXPECT_FALSE(run.isAutoRun());
	EXPECT_FALSE(run.isMagnet());
	EXPECT_FALSE(run.isDoubleScore());
	// Adding the three times checks them at once: 3 + 4 + 5 before the fall, and 0 after it.
	EXPECT_FLOAT_EQ(run.getTimeAuto() + run.getTimeMagnet() + run.getTimeDouble(), 0.0f);
	EXPECT_FALSE(MusicManager::isBgMusicPlaying());
	// The fall also shows the dead face.
	EXPECT_EQ(face->getFaceState(), FaceCS::kDead);

	// The entrance ends with the panel in place and the balance at full size.
	step(60);
	// Read after 60 steps because the panel and the balance are moved and scaled into place by the
	// entrance, not put there on opening.
	EXPECT_EQ(dialog->getPanelGroup()->getPosition(), Vec2(0.0f, 0.0f));
	EXPECT_FLOAT_EQ(dialog->getBalanceGroup()->getScale(), 1.0f);
	EXPECT_EQ(dialog->getDim()->getOpacity(), 80);
}

// 14 is the last star with a retry and 15 the first with a save, so a limit shifted by one fails
// one of the two.
INSTANTIATE_TEST_SUITE_P(Stars, GameOverOfferTest,
                         ::testing::Values(OfferCase{14, Offer::Retry}, OfferCase{15, Offer::Save}),
                         [](const ::testing::TestParamInfo<OfferCase>& param) {
	                         return "star" + std::to_string(param.param.star);
                         });

// --- Endings ---

enum class Ending { Close, Wait };

struct EndingCase {
	int star;
	Ending ending;
	// Lives added to the starting 2 when the play ends, so 1 means that 3 are expected and 0 that
	// the count is unchanged.
	int livesBack;
};

class GameOverEndingTest : public GameOverFixture, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(GameOverEndingTest, ClosingOrWaitingEndsThePlayAndGivesOneLifeBackOnlyBeforeStarFifteen) {
	const EndingCase c = GetParam();
	buildDialog();
	// Fixed starting numbers make a returned life visible as a 3, with no extra life to confuse
	// the count.
	UserData::sharedUserData()->setNormalLife(2);
	UserData::sharedUserData()->setExtraLife(0);
	fallFrom(c.star);

	if (c.ending == Ending::Close) {
		tap(dialog->getCloseButton());
	} else {
		// Stops 0.2 seconds short of the limit, where the dialog must still be open and the play
		// not ended. The next 0.4 seconds carry it 0.2 past.
		driver.stepSeconds(GameOverDialog::kCountDown - 0.2);
		EXPECT_TRUE(dialog->isOpen());
		EXPECT_EQ(game->getEndHolder(), nullptr);
		driver.stepSeconds(0.4);
	}

	EXPECT_FALSE(dialog->isOpen());
	EXPECT_NE(game->getEndHolder(), nullptr);
	EXPECT_EQ(UserData::sharedUserData()->getNormalLife(), 2 + c.livesBack);
	// Reads the stored value as well as the one in memory. The default of -1 cannot equal an
	// expected count, so a key that was never written fails here.
	EXPECT_EQ(DataManager::getIntegerForKey(SaveKeys::kNormalLife, -1), 2 + c.livesBack);
	// The buttons go dead as soon as the play ends, while the dialog is still shrinking, so a tap
	// in that time cannot start a purchase or a second ending.
	EXPECT_FALSE(dialog->getCloseButton()->isEnabled());
	EXPECT_FALSE(dialog->getSaveButton()->isEnabled());
	EXPECT_FALSE(dialog->getRetryButton()->isEnabled());

	// It shrinks away, and nothing more happens however long it waits.
	driver.stepSeconds(5.0);
	EXPECT_FLOAT_EQ(dialog->getScale(), 0.0f);
	EXPECT_FALSE(dialog->isCountingDown());
	// The life count is read again after five seconds, since a count-down left running could have
	// given a second life back.
	EXPECT_EQ(UserData::sharedUserData()->getNormalLife(), 2 + c.livesBack);
}

// Each star is ended both ways, which shows that the returned life depends on the star and not on
// how the dialog was left.
INSTANTIATE_TEST_SUITE_P(Stars, GameOverEndingTest,
                         ::testing::Values(EndingCase{14, Ending::Close, 1}, EndingCase{14, Ending::Wait, 1},
                                           EndingCase{15, Ending::Close, 0}, EndingCase{15, Ending::Wait, 0}),
                         [](const ::testing::TestParamInfo<EndingCase>& param) {
	                         return "star" + std::to_string(param.param.star) +
	                                (param.param.ending == Ending::Close ? "Closed" : "Waited");
                         });

TEST_F(GameOverDialogTest, CountingDownAllocatesNothing) {
	if (!AllocationCounter::isCounting()) GTEST_SKIP() << "allocations are not counted under sanitizers";
	fallFrom(15);
	// Two frames pass before the first reading, so that what the opening allocates is not charged
	// to the count-down.
	step(2);
	const uint64_t before = AllocationCounter::total();
	driver.stepSeconds(2.0);
	EXPECT_EQ(AllocationCounter::total() - before, 0u);
	// Without this the zero could simply come from a count-down that had already stopped.
	EXPECT_TRUE(dialog->isCountingDown());
}

// --- The save ---

TEST_F(GameOverDialogTest, FailedPurchaseLeavesTheDialogOpenWithoutACountDownUntilClosed) {
	fallFrom(15);
	tap(dialog->getSaveButton());
	// Asserted, because the next line indexes the first recorded call.
	ASSERT_EQ(host.count("doCheckOutAction"), 1);
	EXPECT_EQ(host.callsOf("doCheckOutAction")[0].args, std::vector<std::string>{"6"});
	EXPECT_EQ(events("Pre_Save_Me"), 1);
	EXPECT_EQ(dialog->getSaveButton()->getPictureState(), NormalButton::kNormal);
	// Asking for the purchase stops the count-down, so the play cannot end while the player is
	// waiting for the store.
	EXPECT_FALSE(dialog->isCountingDown());

	HostEntry::nativePayFail();
	// Longer than a whole count-down, which shows that a failure does not start it again. The
	// dialog stays until the player acts.
	driver.stepSeconds(GameOverDialog::kCountDown + 5.0);
	EXPECT_TRUE(dialog->isOpen());
	EXPECT_TRUE(dialog->isVisible());
	EXPECT_TRUE(dialog->getSaveButton()->isEnabled());
	EXPECT_EQ(game->getEndHolder(), nullptr);
	EXPECT_EQ(dialog->revives, 0);

	// The player may ask again, or give up.
	tap(dialog->getSaveButton());
	// The second request shows that the failed one left no lock behind.
	EXPECT_EQ(host.count("doCheckOutAction"), 2);
	tap(dialog->getCloseButton());
	EXPECT_FALSE(dialog->isOpen());
	EXPECT_NE(game->getEndHolder(), nullptr);
}

TEST_F(GameOverDialogTest, ConfirmedPurchaseRevivesOnceWithFiveSecondsMoreAndThePropsStayOff) {
	GameController& run = GameController::getInstance();
	run.setMagnet(true);
	run.setTimeMagnet(4.0f);
	fallFrom(20);
	// Set after the fall so that the sum is known: the revive must leave 7.25 plus kReviveTime on
	// the clock.
	run.setTimeGame(7.25f);
	tap(dialog->getSaveButton());

	// The answer is handled within this call. No frame is stepped before the checks, so the
	// revive, the added time, the end of the pause and the closing must all be done when it
	// returns.
	HostEntry::nativePaySuccess(GameOverDialog::kSaveItem);
	EXPECT_EQ(dialog->revives, 1);
	EXPECT_FLOAT_EQ(run.getTimeGame(), 7.25f + GameOverDialog::kReviveTime);
	EXPECT_FALSE(run.isPause());
	EXPECT_FALSE(dialog->isOpen());
	EXPECT_FALSE(dialog->isVisible());
	EXPECT_FALSE(dialog->isCountingDown());
	EXPECT_EQ(events("Success_Save_Me"), 1);
	EXPECT_FALSE(run.isAutoRun());
	EXPECT_FALSE(run.isMagnet());
	EXPECT_FALSE(run.isDoubleScore());
	EXPECT_EQ(game->getEndHolder(), nullptr);

	// A second report is not this dialog's any more.
	HostEntry::nativePaySuccess(GameOverDialog::kSaveItem);
	// The first confirmation used up the request, so a repeated one neither revives again nor adds
	// time a second time.
	EXPECT_EQ(dialog->revives, 1);
	EXPECT_FLOAT_EQ(run.getTimeGame(), 7.25f + GameOverDialog::kReviveTime);
	// Long enough for a stale count-down to end the play; not for the clock to.
	game->getGameMenuLayer()->getTimeUI()->pause();
	driver.stepSeconds(GameOverDialog::kCountDown + 1.0);
	EXPECT_EQ(game->getEndHolder(), nullptr);
}

TEST_F(GameOverDialogTest, GemPacksBoughtDuringTheOfferWaitForTheShopAndALateReviveOnlyReports) {
	fallFrom(15);
	// A gem pack bought while the dialog is open. Its confirmation must not be taken for the save,
	// so the dialog stays open and the gems are kept as pending.
	Payment::sharedPayment()->doCheckOutAction(2);
	HostEntry::nativePaySuccess(2);
	EXPECT_TRUE(dialog->isOpen());
	EXPECT_EQ(Payment::pendingGems(), GameData::NewBuyGemsAdd[2]);

	// The save is asked for and the dialog closed before the store answers, which leaves a
	// confirmation on its way to a dialog that has already ended the play.
	tap(dialog->getSaveButton());
	tap(dialog->getCloseButton());
	// Closed: the confirmation that comes after revives nobody.
	HostEntry::nativePaySuccess(GameOverDialog::kSaveItem);
	EXPECT_EQ(dialog->revives, 0);
	// The late purchase is still reported to analytics, although it revives nobody.
	EXPECT_EQ(events("Success_Save_Me"), 1);
}

// --- The retry ---

TEST_F(GameOverDialogTest, RetryStartsANewPlayInTheSameSceneWithoutGivingALifeBack) {
	// Closing at star 14 would give a life back and make this 4, so an unchanged 3 sets the retry
	// apart from an ending.
	UserData::sharedUserData()->setNormalLife(3);
	fallFrom(14);
	EXPECT_EQ(hero->getNinjaState(), Ninja::kDead);
	tap(dialog->getRetryButton());

	EXPECT_FALSE(dialog->isOpen());
	EXPECT_FALSE(dialog->isVisible());
	EXPECT_FALSE(GameController::getInstance().isPause());
	EXPECT_EQ(game->getEndHolder(), nullptr);
	// The same hero that was dead before the tap is back at the start of a play, in the same
	// scene.
	EXPECT_EQ(hero->getNinjaState(), Ninja::kOnShip);
	EXPECT_EQ(UserData::sharedUserData()->getNormalLife(), 3);
	// Waits longer than a count-down, so one left over from the closed dialog would end the new
	// play and be seen here.
	driver.stepSeconds(GameOverDialog::kCountDown + 1.0);
	EXPECT_EQ(game->getEndHolder(), nullptr);
}

// --- Touches ---

TEST_F(GameOverDialogTest, OpenDialogTakesEveryTouchButItsOwnButtons) {
	// The scene is built before the fall, so that the button can be placed in the game first and
	// lie beneath the dialog when it opens.
	buildDialog();
	struct Counter {
		int hits = 0;
		void hit(Button*) { ++hits; }
	} beneath;
	Button* below = Button::create(Button::frameNamed("saveme_close.png"), ButtonTarget(&beneath, &Counter::hit));
	// Clear of the HUD's own controls (the prop buttons sit bottom left).
	const Vec2 spot(800.0f, 300.0f);
	below->setPosition(spot);
	game->addChild(below, 50);

	fallFrom(14);
	// Nothing of the dialog's own sits at this point. The tap must neither reach the button
	// beneath nor close the dialog.
	tap(spot);
	EXPECT_EQ(beneath.hits, 0);
	EXPECT_TRUE(dialog->isOpen());

	tap(dialog->getRetryButton());
	EXPECT_FALSE(dialog->isOpen());
	// The same tap now counts, so the earlier zero was the dialog's doing and not a misplaced
	// button.
	tap(spot);
	EXPECT_EQ(beneath.hits, 1);
}

// --- The rank line ---

struct RankCase {
	const char* what;
	std::vector<RankEntry> friends;
	int score;
	int best;
	RankLine::Kind kind;
	// Points still missing to the record or to the friend ahead; 0 when there is nothing to show,
	// and also when the score is level with the record.
	int gap;
	// The friend's place in the ranking, counted from 1, or 0 when the line is not about passing
	// someone.
	int rank;
	const char* name;
};

// One table for the calculation and for the dialog's text, built on first use. A score of 3500
// with friends at 5000 and 3000 has passed Bob, so it aims at Ann: gap 5000 - 3500 = 1500, rank 1.
// For a player already first, the own entry is the mark and not the stored best: 4000 - 3900 =
// 100.
const std::vector<RankCase>& rankCases() {
	static const std::vector<RankCase> cases = {
	    {"no friends, record beaten", {}, 1200, 1000, RankLine::Kind::None, 0, 0, ""},
	    {"no friends, short of the record", {}, 800, 1000, RankLine::Kind::Record, 200, 0, ""},
	    {"no friends, level with the record", {}, 1000, 1000, RankLine::Kind::Record, 0, 0, ""},
	    {"past the friend below, behind the first",
	     {{"a", "Ann", 5000}, {"b", "Bob", 3000}, {"me", "Me", 2000}},
	     3500,
	     9000,
	     RankLine::Kind::Pass,
	     1500,
	     1,
	     "Ann"},
	    {"behind the nearest friend",
	     {{"a", "Ann", 5000}, {"b", "Bob", 3000}, {"me", "Me", 2000}},
	     2500,
	     9000,
	     RankLine::Kind::Pass,
	     500,
	     2,
	     "Bob"},
	    {"ahead of everyone above",
	     {{"a", "Ann", 3000}, {"me", "Me", 1000}},
	     3500,
	     9000,
	     RankLine::Kind::None,
	     0,
	     0,
	     ""},
	    {"first, short of the own entry",
	     {{"me", "Me", 4000}, {"a", "Ann", 3000}},
	     3900,
	     100,
	     RankLine::Kind::Record,
	     100,
	     0,
	     ""},
	    {"first, past the own entry",
	     {{"me", "Me", 4000}, {"a", "Ann", 3000}},
	     4100,
	     100,
	     RankLine::Kind::None,
	     0,
	     0,
	     ""},
	    {"not in the ranking", {{"a", "Ann", 3000}, {"b", "Bob", 1000}}, 500, 9000, RankLine::Kind::None, 0, 0, ""},
	};
	return cases;
}

TEST(RankLineTest, PicksTheRecordTheFriendToPassOrNothing) {
	for (const RankCase& c : rankCases()) {
		SCOPED_TRACE(c.what);
		const RankLine line = RankLine::count(c.score, c.best, rankItems(c.friends), "me");
		EXPECT_EQ(line.kind, c.kind);
		EXPECT_EQ(line.gap, c.gap);
		EXPECT_EQ(line.rank, c.rank);
		EXPECT_EQ(line.name, c.name);
	}
	// Logged out: the own entry cannot be found.
	EXPECT_EQ(RankLine::count(100, 0, rankItems({{"", "Nobody", 500}}), "").kind, RankLine::Kind::None);
}

TEST_F(GameOverDialogTest, RankLinesReadAsTheCaseSays) {
	buildDialog();
	// The dialog is reused for all cases, so each dealRank() must also clear what the one before
	// it wrote. A case with nothing to show that follows a friend to pass fails if old text stays.
	for (const RankCase& c : rankCases()) {
		SCOPED_TRACE(c.what);
		// The ranking, the score and the best are all set before dealRank(), which takes its line
		// from them.
		installRanking(c.friends, "me");
		GameController::getInstance().setScore(c.score);
		GameController::getInstance().setBestScore(c.best);
		dialog->dealRank();

		TextSprite* line1 = dialog->getRankLine1();
		TextSprite* line2 = dialog->getRankLine2();
		Label* name = dialog->getRankName();
		switch (c.kind) {
			case RankLine::Kind::None:
				EXPECT_EQ(line1->getString(), "");
				EXPECT_EQ(line2->getString(), "");
				EXPECT_EQ(name->getString(), "");
				break;
			case RankLine::Kind::Record:
				EXPECT_EQ(line1->getString(), "ONLY " + std::to_string(c.gap) + " SCORE");
				EXPECT_EQ(line2->getString(), "TO CREATE A NEW RECORD");
				// Without a name beside it the second line is centred. After a case with a friend
				// it must come back from its shifted place.
				EXPECT_EQ(line2->getPosition(), Vec2(0.0f, -53.0f));
				EXPECT_EQ(name->getString(), "");
				break;
			case RankLine::Kind::Pass: {
				EXPECT_EQ(line1->getString(), "ONLY " + std::to_string(c.gap) + " SCORE");
				EXPECT_EQ(line1->getPosition(), Vec2(0.0f, 10.0f));
				EXPECT_EQ(line2->getString(), "TO PASS #" + std::to_string(c.rank));
				EXPECT_EQ(name->getString(), std::string(" ") + c.name);
				// The second line and the name sit side by side.
				const float n = name->getContentSize().width;
				const float w = line2->getTextSize().width;
				// A name without width would make the shift below zero, and the position checks
				// would then prove little.
				EXPECT_GT(n, 0.0f);
				// The line moves left by half the name's width to make room, and the name is
				// placed from the line's new centre. With n = 100 and w = 200 the line sits at x =
				// -50 and the name at -50 + 10 + 100 = 60.
				EXPECT_EQ(line2->getPosition(), Vec2(-n / 2.0f, -53.0f));
				EXPECT_EQ(name->getPosition(), Vec2(-n / 2.0f + 10.0f + w / 2.0f, -66.0f));
				break;
			}
		}
	}
}

}  // namespace
}  // namespace mv::test
