// Each of the four lists in a panel like the main scene's, over a plain
// backdrop, drawn offscreen at 16:9 (1136 x 640) and 4:3 (1024 x 768) and
// compared with tests/menus/golden/ (MV_UPDATE_GOLDEN=1 rewrites them: look
// at each). Every frame the lists use is drawn, and a list at rest, or one
// friend's bar counting down, allocates nothing per frame.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GlobalReleaseUtil.h"
#include "app/ScreenChanger.h"
#include "assets/FileUtils.h"
#include "base/Clock.h"
#include "menus/TextureManager.h"
#include "menus/lists/ArchList.h"
#include "menus/lists/FriendsList.h"
#include "menus/lists/FriendsRankList.h"
#include "menus/lists/GiftList.h"
#include "node/LayerColor.h"
#include "node/Scene.h"
#include "profile/ArchManager.h"
#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "profile/GameData.h"
#include "profile/ProfileTestFixture.h"
#include "services/FacebookManager.h"
#include "services/GiftManager.h"
#include "sprite/Scale9Sprite.h"
#include "support/AllocationCheck.h"
#include "support/GoldenPicture.h"
#include "support/ScenePicture.h"
#include "widgets/NewScissorLayer.h"

namespace mv::test {
namespace {

// Renders one list per test offscreen and checks it against a stored picture. SetUp opens the
// picture, fixes the clock and loads the atlases; the test then builds the panel, gets a filled
// list from makeList, puts it at its resting place and steps two frames before drawing. Fixed
// time, rows and screen size keep the output repeatable, and the same scene runs on for the
// allocation check.
struct Screen {
	int width;
	int height;
	const char* tag;
};
const Screen SCREENS[] = {{1136, 640, "16x9"}, {1024, 768, "4x3"}};
// Each name selects a list in makeList and starts the picture's name, as in rank_16x9.
const char* const LISTS[] = {"rank", "arch", "gifts", "friends"};
// Feeds both the installed clock and the server time, so the friend's wait is the same in every
// run.
constexpr int kServerNow = 1800000000;

class ListPictureTest : public GameStateTest, public ::testing::WithParamInterface<std::tuple<const char*, Screen>> {
protected:
	void SetUp() override {
		GameStateTest::SetUp();
		const Screen screen = std::get<1>(GetParam());
		// Checked before the clock and host are replaced, so a skipped test has changed neither.
		// TearDown still runs after a skip.
		if (!m_picture.open(screen.width, screen.height)) GTEST_SKIP() << "no offscreen GL context on this machine";
		Clock::install(&clock);
		clock.setUnixSeconds(kServerNow);
		// The stand-in host: the recording one keeps every clock reading.
		m_recording = Host::install(nullptr);
		Director& director = Director::getInstance();
		director.getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		director.setFrameSize(Size(static_cast<float>(screen.width), static_cast<float>(screen.height)));
		ScreenChanger::Init(0);
		DataManager::getAllData();
		TextureManager::loadUIScene();
	}
	void TearDown() override {
		// Shared engine state is released before the picture is closed, while there is still a GL
		// context to delete GL objects in.
		GlobalReleaseUtil::releseAll();
		// Null when SetUp skipped; there is then no host to put back.
		if (m_recording) Host::install(m_recording);
		m_picture.close();
		GameStateTest::TearDown();
		// clock is a member of this fixture, so it is uninstalled before it is destroyed.
		Clock::install(nullptr);
	}

	// The panel of the main scene, open: its background and clip, the list
	// layer at X 20 and the list at its start. Returns the list's parent.
	Node* buildPanel(Scene* scene) {
		const float offY = ScreenChanger::getOffsetY();
		LayerColor* backdrop = LayerColor::create(Color4B{28, 36, 72, 255});
		scene->addChild(backdrop);
		Scale9Sprite* back = Scale9Sprite::createWithSpriteFrameName("dialog_bg_s9.png");
		back->setContentSize(Size(531.0f, 2.0f * offY + 445.0f));
		back->setPosition(ScreenChanger::scp(480.0f, 320.0f));
		scene->addChild(back);
		NewScissorLayer* clip = NewScissorLayer::create();
		clip->setContentSize(Size(560.0f, 2.0f * offY + 365.0f));
		clip->setIgnoreAnchorPointForPosition(false);
		clip->setAnchorPoint(Vec2(0.5f, 0.5f));
		// With the anchor in the middle this places the clip's centre. At an offset of 0 the clip
		// is 365 high around Y 192.5, spanning 10 to 375 of a 445-high background; X 265.5 is half
		// its 531 width.
		clip->setPosition(265.5f, offY + 192.5f);
		back->addChild(clip);
		Node* layer = Node::create();
		layer->setPosition(20.0f, 0.0f);
		clip->addChild(layer);
		return layer;
	}

	ManualClock clock;
	FrameDriver driver{1.0f / 60.0f};
	ScenePicture m_picture;
	Host* m_recording = nullptr;
};

// Creates the list with n nodes and fills it; a name that matches none of the three comparisons
// gets the friends list. The caller positions it and adds it to the scene.
BaseList* makeList(const std::string& which, int n) {
	if (which == "rank") {
		FriendsRankList* list = FriendsRankList::create(n);
		std::vector<FriendsRankItem> rows;
		const char* names[] = {"Aiko", "Bram", "Chen", "Dana"};
		const char* scores[] = {"1,204,350", "987,120", "45,800", "3,020"};
		for (int i = 0; i < 4; ++i) {
			FriendsRankItem row;
			row.id = std::to_string(100 + i);
			row.name = names[i];
			row.scoreText = scores[i];
			rows.push_back(row);
		}
		list->resetWithList(rows);
		return list;
	}
	if (which == "arch") {
		ArchManager* arch = ArchManager::sharedArchManager();
		const int type = arch->getArchItems().at(1).type;
		// The second achievement gets exactly its first requirement, which gives the picture a row
		// with a reward to take.
		GameCount::getInstance().setCount(type, GameData::archReq[type * 3]);
		arch->checkArch(type, true);
		ArchList* list = ArchList::create(n);
		list->resetWithList();
		return list;
	}
	if (which == "gifts") {
		GiftList* list = GiftList::create(n);
		std::vector<GiftItem> rows(3);
		const char* names[] = {"Aiko", "Bram", "Chen"};
		for (int i = 0; i < 3; ++i) {
			rows[static_cast<size_t>(i)].requestId = std::to_string(500 + i);
			rows[static_cast<size_t>(i)].senderName = names[i];
			rows[static_cast<size_t>(i)].type = i == 1 ? 1 : 0;
		}
		list->resetWithList(rows);
		return list;
	}
	// The server time is set before the fill, because the waiting row's remaining time is counted
	// from it.
	FacebookManager::sharedFacebookManager()->severTimeCallBack(kServerNow, UserData::getRealTime());
	FriendsList* list = FriendsList::create(n);
	std::vector<FriendsItem> rows(6);
	const char* names[] = {"Aiko", "Bram", "Chen", "Dana", "Emre", "Fay"};
	for (int i = 0; i < 6; ++i) {
		FriendsItem& row = rows[static_cast<size_t>(i)];
		row.id = std::to_string(700 + i);
		row.name = names[i];
		row.installed = i % 2 == 0;
	}
	rows[1].lastSendTime = kServerNow - GameData::giftSendDelayTime / 3;  // a third of the wait done
	list->resetWithList(rows);
	list->selectByTag(2, true);
	list->resetWithList(rows);
	return list;
}

TEST_P(ListPictureTest, ShowsItsRowsInThePanelAndHoldsStillWithoutAllocating) {
	const std::string which = std::get<0>(GetParam());
	const Screen screen = std::get<1>(GetParam());
	Scene* scene = Scene::create();
	Director::getInstance().runWithScene(scene);
	Node* layer = buildPanel(scene);
	const float offY = ScreenChanger::getOffsetY();
	// Whole rows in the view plus one for a row partly visible at an edge: 440 / 110 + 1 = 5 at an
	// offset of 0, and 550 / 110 + 1 = 6 at 55.
	const int n = static_cast<int>((2.0f * offY + 440.0f) / 110.0f) + 1;
	BaseList* list = makeList(which, n);
	ASSERT_NE(list, nullptr);
	list->setPosition(4.0f, 2.0f * offY + 420.0f);
	list->resetStartData();
	// Where the list comes to rest after its entrance: the first row at the top.
	list->setPositionY(428.0f + 2.0f * offY - 70.0f);
	list->updateByMove();
	layer->addChild(list);
	driver.step(2);
	expectMatchesGolden(m_picture.draw(), MV_GOLDEN_DIR, which + "_" + screen.tag);
	// Read after the draw, so that names looked up while building and drawing are covered.
	EXPECT_TRUE(Director::getInstance().getSpriteFrameCache().getMisses().empty()) << which;

	// Sixty steps are one second. The check comes after the first frames and the draw, which keeps
	// setup allocations out of it.
	expectAllocatesNothing([&] { driver.step(60); }, which);
}

std::string shotName(const ::testing::TestParamInfo<std::tuple<const char*, Screen>>& info) {
	// gtest allows only letters, digits and underscores in these names, hence 16x9 and not 16:9.
	return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).tag;
}

INSTANTIATE_TEST_SUITE_P(Lists, ListPictureTest,
                         ::testing::Combine(::testing::ValuesIn(LISTS), ::testing::ValuesIn(SCREENS)), shotName);

}  // namespace
}  // namespace mv::test
