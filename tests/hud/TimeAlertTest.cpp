// The time alert on its own, one tick (0.05 s) a frame: when it shows, and the
// countdown digit of the last five seconds.
#include <gtest/gtest.h>

#include "ClockFixture.h"
#include "hud/TimeAlert.h"
#include "sprite/Sprite.h"

namespace mv::test {
namespace {

class TimeAlertTest : public ClockTest {
protected:
	void SetUp() override {
		ClockTest::SetUp();
		driver = FrameDriver(0.05f);
		alert = addToScene(TimeAlert::create());
		ASSERT_NE(alert, nullptr);
	}

	// One tick with t seconds left.
	void tickAt(float t) {
		GameController::getInstance().setTimeGame(t);
		step();
	}

	TimeAlert* alert = nullptr;
};

TEST_F(TimeAlertTest, ShowsBelowFifteenSecondsUnlessSuppressedOrInABigCannon) {
	enum class On { Nothing, Planet, BigCannon };
	struct Case {
		const char* name;
		float time;
		bool suppressed;
		On on;
		bool showing;
	};
	// In this order: each row starts from where the last one left the alert.
	const Case cases[] = {
	    {"plenty of time", 20.0f, false, On::Nothing, false},    {"just under 15 s", 14.9f, false, On::Nothing, true},
	    {"15 s again", 15.0f, false, On::Nothing, false},        {"suppressed", 10.0f, true, On::Nothing, false},
	    {"allowed again", 10.0f, false, On::Nothing, true},      {"on a planet", 10.0f, false, On::Planet, true},
	    {"in a big cannon", 10.0f, false, On::BigCannon, false}, {"out of it", 10.0f, false, On::Planet, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		if (c.on != On::Nothing) heroOn(c.on == On::BigCannon ? kBigCannonRow : kPlanetRow);
		alert->setSuppressed(c.suppressed);
		tickAt(c.time);
		EXPECT_EQ(alert->isShowing(), c.showing);
		EXPECT_EQ(alert->isVisible(), c.showing);
	}
}

TEST_F(TimeAlertTest, TheDigitShowsTheWholeSecondsLeftDownToOne) {
	struct Case {
		float time;
		bool visible;
		int frame;  // the digit frame shown, 0: not checked
	};
	// In this order: at 1 s and below the last frame stays.
	const Case cases[] = {
	    {7.0f, false, 0}, {5.5f, true, 5}, {3.2f, true, 3},  {2.0f, true, 2},
	    {1.0f, true, 2},  {0.5f, true, 2}, {6.5f, false, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.time);
		tickAt(c.time);
		EXPECT_EQ(alert->getDigit()->isVisible(), c.visible);
		if (c.frame) {
			EXPECT_EQ(alert->getDigit()->getDisplayFrame(), alert->getDigitFrame(c.frame));
		}
	}
	EXPECT_EQ(alert->getDigitCount(), TimeAlert::kDigitPops) << "cancelled";
	EXPECT_EQ(alert->getDigit()->numberOfRunningActions(), 0u);
}

TEST_F(TimeAlertTest, TheDigitPopsOnceASecondForTheSecondsLeft) {
	GameController::getInstance().setTimeGame(3.5f);
	alert->showFive(3);
	alert->showFive(5);  // already popping: no restart
	EXPECT_EQ(alert->getDigitCount(), 3);
	EXPECT_FLOAT_EQ(alert->getDigit()->getScale(), 0.1f);
	step(19);  // 0.95 s: nearly grown
	EXPECT_GT(alert->getDigit()->getScale(), 1.45f);
	EXPECT_EQ(alert->getDigitCount(), 3);
	step();  // the first pop ended at 0.97 s, the next began
	EXPECT_EQ(alert->getDigitCount(), 2);
	EXPECT_LT(alert->getDigit()->getScale(), 1.0f);
	step(39);  // past 2.91 s: the last one is over and the digit shrinks away
	EXPECT_EQ(alert->getDigitCount(), 0);
	EXPECT_FLOAT_EQ(alert->getDigit()->getScale(), 0.0f);
	EXPECT_EQ(alert->getDigit()->numberOfRunningActions(), 0u);

	for (int n : {0, 6}) {
		alert->reset();
		alert->showFive(n);
		EXPECT_FALSE(alert->getDigit()->isVisible()) << n;
	}
}

TEST_F(TimeAlertTest, TheFrameCoversTheScreenOnEveryShape) {
	struct Screen {
		float width;
		float height;
	};
	for (const Screen& s : {Screen{960, 640}, Screen{1136, 640}, Screen{1024, 768}}) {
		SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
		fitScreen(s.width, s.height);
		TimeAlert* fitted = TimeAlert::create();
		const Size area = Director::getInstance().getWinSize();
		EXPECT_FLOAT_EQ(fitted->getEdge()->getScaleX() * TimeAlert::kFrameWidth, area.width);
		EXPECT_FLOAT_EQ(fitted->getEdge()->getScaleY() * TimeAlert::kFrameHeight, area.height);
	}
}

TEST_F(TimeAlertTest, ANewRunClearsTheSuppressionAndTheDigit) {
	alert->setSuppressed(true);
	alert->show();
	alert->showFive(4);
	alert->reset();
	EXPECT_FALSE(alert->isSuppressed());
	EXPECT_FALSE(alert->isShowing());
	EXPECT_FALSE(alert->isVisible());
	EXPECT_FALSE(alert->getDigit()->isVisible());
	EXPECT_EQ(alert->getDigitCount(), TimeAlert::kDigitPops);
}

}  // namespace
}  // namespace mv::test
