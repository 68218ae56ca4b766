/*
 * Runs dialogs and the touch mask in a live scene, checking who receives a tap, how the dim fades
 * and what happens as parents change. The fixture owns one test dialog, and each test gives it a
 * parent and a z-order before show() puts it in the scene. Frames are stepped by hand, so fades
 * and waits are measured exactly. Tap counters on the scene's buttons, on the dialog's button and
 * on the dialog itself tell which of them took a touch.
 */
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/BaseDialogProtocol.h"
#include "dialogs/TouchMask.h"
#include "node/LayerColor.h"
#include "sprite/SpriteFrameCache.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "widgets/Button.h"

#ifndef MV_ASSET_ROOT
#error "MV_ASSET_ROOT must name the generated asset root"
#endif

namespace mv::test {
namespace {

// A button target that only counts, used for both the dialog's button and the scene's, so the two
// can be compared.
struct Taps {
	int hits = 0;
	void hit(Button*) { ++hits; }
};

// A dialog with one button in its content that counts the touches it gets
// outside that button.
class TestDialog : public BaseDialogProtocol {
public:
	bool init() override {
		if (!BaseDialogProtocol::init()) return false;
		// The frame is looked up by name, so its atlas must be loaded before a dialog is created;
		// the fixture's SetUp() does so.
		button = Button::create(Button::frameNamed("saveme_close.png"), ButtonTarget(&taps, &Taps::hit));
		button->setPosition(kButtonAt);
		getContent()->addChild(button);
		return true;
	}
	// Rises only for touches that reach the dialog itself. A tap its button takes leaves this
	// number as it was.
	void touchBeganStart(const Touch&) override { ++outside; }

	static constexpr Vec2 kButtonAt{600.0f, 300.0f};
	Button* button = nullptr;
	Taps taps;
	int outside = 0;
};

class BaseDialogTest : public EngineTest {
protected:
	void SetUp() override {
		EngineTest::SetUp();
		director().getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		// Asserted before the dialog is made, since init() needs a frame from this atlas.
		ASSERT_TRUE(director().getSpriteFrameCache().addSpriteFramesWithFile("gamesceneui.plist"));
		dialog = createAutoreleased<TestDialog>();
		ASSERT_NE(dialog.get(), nullptr);
	}

	// The dialog leaves its parent and is released while the engine still stands; the base
	// TearDown() comes last.
	void TearDown() override {
		dialog->resetParentAndzOrder();
		dialog = nullptr;
		EngineTest::TearDown();
	}

	void tap(Vec2 point) { tapDesign(driver, point); }

	// A button of the scene beneath the dialog.
	Button* sceneButton(Vec2 at) {
		Button* b = Button::create(Button::frameNamed("saveme_close.png"), ButtonTarget(&sceneTaps, &Taps::hit));
		b->setPosition(at);
		scene->addChild(b);
		return b;
	}

	// A strong reference, because dismissing takes the dialog out of the scene and so drops the
	// scene's hold on it. The tests go on reading it after that.
	RefPtr<TestDialog> dialog;
	Taps sceneTaps;
};

TEST_F(BaseDialogTest, ShownDialogKeepsTouchesFromTheSceneButNotFromItsOwnButtons) {
	const Vec2 beneath(300.0f, 300.0f);
	sceneButton(beneath);
	// Beneath the dialog's own button too.
	sceneButton(TestDialog::kButtonAt);
	dialog->setParentAndzOrder(scene, 10);
	dialog->show();
	driver.step();

	tap(beneath);
	EXPECT_EQ(sceneTaps.hits, 0);
	EXPECT_EQ(dialog->outside, 1);
	// Three parties could take this tap: the dialog's button, the dialog and the scene button
	// under the same point. Only the first count may rise.
	tap(TestDialog::kButtonAt);
	EXPECT_EQ(dialog->taps.hits, 1);
	EXPECT_EQ(sceneTaps.hits, 0);
	EXPECT_EQ(dialog->outside, 1);

	dialog->dismiss();
	EXPECT_FALSE(dialog->isShowing());
	EXPECT_EQ(dialog->getParent(), nullptr);
	// The same point that was blocked while the dialog was up now reaches the scene button, so the
	// dialog no longer takes touches once dismissed.
	tap(beneath);
	EXPECT_EQ(sceneTaps.hits, 1);
	EXPECT_EQ(dialog->outside, 1);
}

TEST_F(BaseDialogTest, ShowingTwiceFadesTheDimOnce) {
	dialog->setParentAndzOrder(scene, 10);
	dialog->show();
	// A quarter of a second lands inside the fade, so the opacity is strictly between nothing and
	// its full value.
	driver.stepSeconds(0.25);
	const uint8_t halfway = dialog->getBackground()->getOpacity();
	EXPECT_GT(halfway, 0);
	EXPECT_LT(halfway, BaseDialogProtocol::kDimOpacity);
	// A repeated show() must neither restart the fade nor add a second one. The opacity stays
	// where it was, and after 0.25 + 0.3 = 0.55 seconds it is full with no action left running.
	dialog->show();
	EXPECT_EQ(dialog->getBackground()->getOpacity(), halfway);
	driver.stepSeconds(0.3);
	EXPECT_EQ(dialog->getBackground()->getOpacity(), BaseDialogProtocol::kDimOpacity);
	EXPECT_EQ(dialog->getBackground()->numberOfRunningActions(), 0u);
}

TEST_F(BaseDialogTest, WithoutAParentShowAndDismissDoNothing) {
	dialog->show();
	EXPECT_FALSE(dialog->isShowing());
	EXPECT_EQ(dialog->getParent(), nullptr);
	dialog->dismiss();
	EXPECT_FALSE(dialog->checkNeedDismiss());
	// Shown and dismissed, a second dismiss changes nothing either.
	dialog->setParentAndzOrder(scene, 4);
	dialog->show();
	dialog->dismiss();
	// The parent is still remembered after a dismissal, so the dialog can be shown again and
	// checkNeedShow() stays true.
	dialog->dismiss();
	EXPECT_EQ(dialog->getParent(), nullptr);
	EXPECT_TRUE(dialog->checkNeedShow());
}

TEST_F(BaseDialogTest, ANewParentTakesAShownDialogOutOfTheOldOne) {
	Node* first = Node::create();
	Node* second = Node::create();
	scene->addChild(first);
	scene->addChild(second);
	dialog->setParentAndzOrder(first, 10);
	dialog->show();
	ASSERT_EQ(dialog->getParent(), first);

	// Giving a shown dialog a new parent removes it from the old one but does not show it in the
	// new one; that takes another show(), which applies the new z-order.
	dialog->setParentAndzOrder(second, 3);
	EXPECT_EQ(dialog->getParent(), nullptr);
	EXPECT_FALSE(dialog->isShowing());
	dialog->show();
	EXPECT_EQ(dialog->getParent(), second);
	EXPECT_EQ(dialog->getZOrder(), 3);

	// Unlike dismiss(), this also forgets the parent, so there is nothing left to show the dialog
	// in.
	dialog->resetParentAndzOrder();
	EXPECT_EQ(dialog->getParent(), nullptr);
	EXPECT_EQ(dialog->getDialogParent(), nullptr);
	EXPECT_FALSE(dialog->checkNeedShow());
}

TEST_F(BaseDialogTest, DimCoversTheScreenAroundTheFrameCentre) {
	const LayerColor* dim = dialog->getBackground();
	EXPECT_EQ(dim->getContentSize(), Size(1136.0f, 768.0f));
	EXPECT_EQ(dim->getOpacity(), 0);
	const Rect box = dim->boundingBox();
	// The box is centred on (480, 320), the middle of a 960x640 frame. At 1136x768 it runs from
	// -88 to 1048 across and from -64 to 704 up, past the frame on each side.
	EXPECT_FLOAT_EQ(box.origin.x + box.size.width / 2.0f, 480.0f);
	EXPECT_FLOAT_EQ(box.origin.y + box.size.height / 2.0f, 320.0f);
}

// --- TouchMask ---

TEST_F(BaseDialogTest, MaskSwallowsEveryTouchEvenADialogsButtonsAndHandsItOn) {
	dialog->setParentAndzOrder(scene, 10);
	dialog->show();
	TouchMask* mask = TouchMask::create();
	ASSERT_NE(mask, nullptr);
	std::vector<Vec2> seen;
	mask->setTouchCallBack([&seen](const Touch& t) { seen.push_back(t.location); });
	// Above the dialog's 10, so the mask is in front of the dialog and its button.
	mask->setParentAndzOrder(scene, 20);
	mask->show();
	mask->show();  // already shown: nothing
	driver.step();

	tap(TestDialog::kButtonAt);
	EXPECT_EQ(dialog->taps.hits, 0);
	EXPECT_EQ(dialog->outside, 0);
	// One entry for one tap also shows that the second show() did not make the mask hear touches
	// twice.
	ASSERT_EQ(seen.size(), 1u);
	EXPECT_EQ(seen[0], TestDialog::kButtonAt);

	mask->dismiss();
	tap(TestDialog::kButtonAt);
	EXPECT_EQ(dialog->taps.hits, 1);
	EXPECT_EQ(seen.size(), 1u);
}

struct WaitCase {
	float seconds;
	int framesUntilRun;  // 0: at once
};

TEST_F(BaseDialogTest, MaskRunsItsMainCallBackAtOnceOrAfterTheWait) {
	// The middle wait is too short to count as one and runs at once like zero. Half a second is 30
	// frames at 60 a second.
	for (const WaitCase& c : {WaitCase{0.0f, 0}, WaitCase{0.00005f, 0}, WaitCase{0.5f, 30}}) {
		SCOPED_TRACE(c.seconds);
		TouchMask* mask = TouchMask::create();
		int runs = 0;
		mask->setMainCallBack([&runs] { ++runs; });
		mask->setParentAndzOrder(scene, 20);
		mask->show();
		mask->waitToDoMain(c.seconds);
		if (c.framesUntilRun == 0) {
			EXPECT_EQ(runs, 1);
		} else {
			// After 29 frames nothing has run. Two more make 31, one frame of slack for rounding,
			// and the count must still be exactly one.
			driver.step(c.framesUntilRun - 1);
			EXPECT_EQ(runs, 0);
			driver.step(2);
			EXPECT_EQ(runs, 1);
		}
		// Keeps masks from piling up between cases, and the callback refers to a counter that ends
		// with this pass of the loop.
		mask->dismiss();
	}

	// Dismissed before the wait ends: it never runs.
	TouchMask* mask = TouchMask::create();
	int runs = 0;
	mask->setMainCallBack([&runs] { ++runs; });
	mask->setParentAndzOrder(scene, 20);
	mask->show();
	mask->waitToDoMain(0.2f);
	// Three frames are about 0.05 of the 0.2 seconds, so the dismissal comes while the wait is
	// still running.
	driver.step(3);
	mask->dismiss();
	driver.stepSeconds(0.5);
	EXPECT_EQ(runs, 0);
	// Without a parent show() does nothing.
	TouchMask* lone = TouchMask::create();
	lone->show();
	EXPECT_EQ(lone->getParent(), nullptr);
}

}  // namespace
}  // namespace mv::test
