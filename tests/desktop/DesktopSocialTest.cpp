/*
 * Plays the example social file through the desktop host and checks what the game's Facebook,
 * ranking and gift managers make of it. A request waits in DesktopSocial until the manual clock
 * has passed the answer delay and the host is updated, which answer() does in one step. An answer
 * can make the game send another request, which needs an answer() of its own, so the number of
 * calls in a case matters. The last case needs no host and checks which files load() refuses.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "desktop/DesktopHost.h"
#include "desktop/DesktopSocial.h"
#include "social/SocialFixture.h"

namespace mv::test {
namespace {

namespace fs = std::filesystem;

// Three steps up from this source file: tests/desktop, then tests, then the root that also holds
// platform.
const fs::path kExample = fs::path(__FILE__).parent_path().parent_path().parent_path() / "platform" / "desktop" /
                          "social-example" / "social.json";

// The example fixture behind the desktop host, on a manual clock.
class DesktopSocialTest : public SocialFixture {
protected:
	// The base fixture installs its own host, so this one must go in after it. The fixture owns
	// the social object and the desktop host gets a plain pointer to it.
	void SetUp() override {
		SocialFixture::SetUp();
		Clock::install(&clock);
		std::string error;
		social = DesktopSocial::load(kExample.string(), (tempDir() / "cache").string(), error);
		ASSERT_NE(social, nullptr) << error;
		desktop.setSocial(social.get());
		Host::install(&desktop);
	}
	// The base fixture's host goes back in before its TearDown runs, so the global slot does not
	// keep pointing at the desktop host.
	void TearDown() override {
		Host::install(&host);
		Clock::install(nullptr);
		SocialFixture::TearDown();
	}

	// Lets the stand-in's delay pass and sends what is due.
	void answer() {
		clock.advance(DesktopSocial::kAnswerDelay);
		desktop.update();
	}

	ManualClock clock;
	DesktopHost desktop{""};
	std::unique_ptr<DesktopSocial> social;
};

TEST_F(DesktopSocialTest, TheFixtureLogsInAndAnswersTheRankingThroughTheEntryPoints) {
	desktop.update();
	EXPECT_FALSE(facebook()->isNetworkReady()) << "nothing before the delay";
	// This first answer is the login; handling it makes the game ask for the ranking, which the
	// second one delivers.
	answer();
	EXPECT_TRUE(facebook()->isLoggedIn());
	EXPECT_EQ(facebook()->getOwnId(), "1001");
	EXPECT_TRUE(facebook()->isNetworkReady());
	EXPECT_GT(facebook()->getServerTimeNow(), 0);
	ASSERT_EQ(social->pendingAnswers(), 1u) << "the game asked for the ranking";
	answer();
	std::vector<std::string> names;
	for (const FriendsRankItem& item : rank()->getRankItems())
		names.push_back(item.name);
	EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bo", "Player"}));
	EXPECT_EQ(rank()->getServerScore(), 1500);

	// The friends' pictures are local files, fetched into the cache.
	const std::string ann = rank()->getRankItems()[0].pictureUrl;
	EXPECT_EQ(ann.rfind("file://", 0), 0u) << ann;
	// The sleep gives the downloads real time, which the manual clock cannot. The limit of 500
	// passes, at least 1 s in all, makes a stuck download fail the checks below instead of
	// hanging.
	for (int i = 0; i < 500 && friends()->isDownloading(); ++i) {
		driver.step();
		std::this_thread::sleep_for(std::chrono::milliseconds(2));
	}
	EXPECT_TRUE(FriendsManager::isPictureExist(ann));
	EXPECT_TRUE(FriendsManager::isPictureExist(rank()->getRankItems()[1].pictureUrl));
}

TEST_F(DesktopSocialTest, GiftsArriveAndDeletionsAreConfirmedOneByOne) {
	// Login and ranking are answered first, so the next answer belongs to the gift requests.
	answer();
	answer();
	facebook()->getAllRequests();
	answer();
	ASSERT_EQ(gifts()->getGifts().size(), 2u);
	EXPECT_EQ(gifts()->getGifts()[0].senderName, "Ann");
	EXPECT_EQ(gifts()->getDeleteQueue(), (std::vector<std::string>{"503"})) << "the type-2 request";
	// 503 is already being deleted, so 501 waits behind it and the count of pending answers stays
	// at one.
	gifts()->addToDelete("501");
	EXPECT_EQ(social->pendingAnswers(), 1u) << "one deletion at a time";
	answer();
	frames();
	EXPECT_EQ(social->pendingAnswers(), 1u) << "the next after the confirmation";
	answer();
	frames();
	EXPECT_FALSE(gifts()->isDeleting());

	// Asking again shows the server's side: with 503 and 501 deleted, only 502 is left.
	facebook()->getAllRequests();
	answer();
	ASSERT_EQ(gifts()->getGifts().size(), 1u) << "deleted requests are gone from the server";
	EXPECT_EQ(gifts()->getGifts()[0].requestId, "502");
}

TEST_F(DesktopSocialTest, SharesInvitesAndSendsAreKept) {
	facebook()->share();
	facebook()->askForLife();
	facebook()->sendGift("2001,2002", 1);
	// These are recorded at once, with no answer() before them. Asking for a life is kept as an
	// invite with the number 2.
	EXPECT_EQ(social->requests(), (std::vector<std::string>{"FBshare", "FBinvite 2", "FBsendGift 2001,2002 1"}));
}

TEST(DesktopSocialLoadTest, AFixtureThatCannotBeUsedIsRefused) {
	const fs::path dir = fs::temp_directory_path() / "mv-social-load";
	fs::create_directories(dir);
	// In turn: JSON cut off in the middle, a root that is not an object, and an object without an
	// id.
	const std::pair<const char*, const char*> cases[] = {
	    {"broken.json", "{\"id\": "},
	    {"array.json", "[]"},
	    {"noid.json", "{\"logged_in\": true}"},
	};
	for (const auto& [name, text] : cases) {
		// The stream is a temporary, so the file is written out and closed before load() reads it.
		std::ofstream(dir / name) << text;
		std::string error;
		EXPECT_EQ(DesktopSocial::load((dir / name).string(), (dir / "cache").string(), error), nullptr) << name;
		EXPECT_FALSE(error.empty());
	}
	std::string error;
	EXPECT_EQ(DesktopSocial::load((dir / "absent.json").string(), (dir / "cache").string(), error), nullptr);
	fs::remove_all(dir);
}

}  // namespace
}  // namespace mv::test
