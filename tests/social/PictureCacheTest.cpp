// The picture cache and its download walk against a real HTTP server on
// 127.0.0.1, started by the test on a free port; and a raw listener that
// resets every connection.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "alloc/AllocationCounter.h"
#include "base/Sha256.h"
#include "network/HttpClient.h"
#include "social/SocialFixture.h"
#include "support/LogCapture.h"

namespace mv::test {
namespace {

namespace fs = std::filesystem;

// Accepts connections on 127.0.0.1 and closes each at once with a reset.
class ResettingListener {
public:
	// Leaves the port at 0 and starts no thread when a socket call fails, so a test has to check
	// port() before it builds an address from it.
	ResettingListener() {
		m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
		sockaddr_in addr{};
		addr.sin_family = AF_INET;
		addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		// The port in addr is still zero here, which lets the kernel choose a free one at bind.
		// getsockname then overwrites addr with the bound address, and the port is read from that.
		socklen_t size = sizeof addr;
		if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), size) != 0 || ::listen(m_fd, 8) != 0 ||
		    ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &size) != 0)
			return;
		m_port = ntohs(addr.sin_port);
		// Started last, because the loop reads m_fd at once and the early return above must leave
		// nothing to join.
		m_thread = std::thread([this] {
			// Bounded: it stops when told, or after a few connections.
			for (int served = 0; !m_stop && served < 16;) {
				pollfd p{m_fd, POLLIN, 0};
				// The 50 ms timeout bounds how long a stop request can go unnoticed. A round
				// without a connection does not count towards the 16.
				if (::poll(&p, 1, 50) <= 0) continue;
				const int client = ::accept(m_fd, nullptr, nullptr);
				if (client < 0) continue;
				// Lingering switched on with a zero timeout makes close send a reset instead of an
				// orderly end, so the client sees a broken connection and not an empty answer.
				linger hard{1, 0};
				::setsockopt(client, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
				char buffer[512];
				::recv(client, buffer, sizeof buffer, MSG_DONTWAIT);
				::close(client);
				++served;
			}
		});
	}
	~ResettingListener() {
		// The order matters: the flag ends the loop, the join waits for it, and the descriptor is
		// closed after the thread has stopped polling it.
		m_stop = true;
		if (m_thread.joinable()) m_thread.join();
		if (m_fd >= 0) ::close(m_fd);
	}
	int port() const { return m_port; }

private:
	int m_fd = -1;
	int m_port = 0;
	std::atomic<bool> m_stop{false};
	std::thread m_thread;
};

// The eight-byte PNG signature and 300 filler bytes, 308 in all. It is compared byte for byte and
// does not need to decode as an image.
const std::string kPicture = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(300, '\x01');

class PictureCacheTest : public SocialFixture {
protected:
	void SetUp() override {
		// The base class clears the cache path and runs the first frame, so it has to come before
		// the path is set below.
		SocialFixture::SetUp();
		m_cache = tempDir() / "cache";
		fs::create_directories(m_cache);
		HostEntry::nativeFBsetCachePath(m_cache.string());

		m_server.Get("/good.png",
		             [](const httplib::Request&, httplib::Response& res) { res.set_content(kPicture, "image/png"); });
		m_server.Get("/second.jpg",
		             [](const httplib::Request&, httplib::Response& res) { res.set_content("second", "image/jpeg"); });
		m_server.Get("/missing.png", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
		m_server.Get("/slow.png", [](const httplib::Request&, httplib::Response& res) {
			// Far longer than the total limit of 400 ms set below, so the client gives up while
			// this handler is still asleep.
			std::this_thread::sleep_for(std::chrono::milliseconds(1500));
			res.set_content(kPicture, "image/png");
		});
		m_server.Get("/big.png", [](const httplib::Request&, httplib::Response& res) {
			// Four times the cap, 262144 bytes against 65536, sent with its length in the header.
			res.set_content(std::string(kCap * 4, 'x'), "image/png");
		});
		// Without a length up front: the cap must hold while the body streams.
		m_server.Get("/big-chunked.png", [](const httplib::Request&, httplib::Response& res) {
			res.set_chunked_content_provider("image/png", [](size_t, httplib::DataSink& sink) {
				const std::string chunk(1024, 'y');
				// Offers up to 256 chunks of 1 KiB. When the client hangs up, write fails and
				// returning false ends the response early.
				for (size_t sent = 0; sent < kCap * 4; sent += chunk.size()) {
					if (!sink.write(chunk.data(), chunk.size())) return false;
				}
				sink.done();
				return true;
			});
		});
		// Redirects to itself, so the fetch can end only by a limit on the client's side.
		m_server.Get("/loop.png",
		             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop.png"); });
		// A redirect may not leave http and https.
		m_server.Get("/to-file.png",
		             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
		m_server.Get("/moved.png",
		             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/second.jpg"); });
		// Binding is separate from listening so that the port is known before the server thread
		// starts and url() can use it.
		m_port = m_server.bind_to_any_port("127.0.0.1");
		ASSERT_GT(m_port, 0);
		m_thread = std::thread([this] { m_server.listen_after_bind(); });
		// Waits about two seconds at most for the accept loop, so that no test sends a request,
		// and TearDown does not stop the server, before it runs.
		for (int i = 0; i < 2000 && !m_server.is_running(); ++i)
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		ASSERT_TRUE(m_server.is_running());

		HttpClient::Limits limits;
		limits.connectTimeoutMs = 1000;
		// Short enough to keep the slow case quick, and well below that handler's 1500 ms.
		limits.totalTimeoutMs = 400;
		limits.maxBodyBytes = kCap;
		friends()->getHttpClient().setLimits(limits);
	}

	void TearDown() override {
		// Stopping makes listen_after_bind return; without it the join would wait forever.
		m_server.stop();
		if (m_thread.joinable()) m_thread.join();
		SocialFixture::TearDown();
	}

	std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

	// Frames until the walk ends (worker answers come between frames).
	bool walkToTheEnd() {
		// Steps at least one frame before it looks, then sleeps 2 ms a round to give the worker
		// time. The sleeps alone allow four seconds, ample for one 400 ms timeout; false means
		// that the walk was still going.
		for (int i = 0; i < 2000; ++i) {
			driver.step();
			if (!friends()->isDownloading()) return true;
			std::this_thread::sleep_for(std::chrono::milliseconds(2));
		}
		return false;
	}

	// Lists every entry directly in the folder, whatever its name, so a leftover temporary file
	// would show up in the count.
	std::vector<fs::path> cacheFiles() const {
		std::vector<fs::path> files;
		for (const fs::directory_entry& e : fs::directory_iterator(m_cache))
			files.push_back(e.path());
		return files;
	}

	// The body limit handed to the client, 65536 bytes. The two oversized handlers derive their
	// size from it, so they stay too large if it changes.
	static constexpr size_t kCap = 64 * 1024;
	fs::path m_cache;
	httplib::Server m_server;
	int m_port = 0;
	std::thread m_thread;
};

// The eight failing addresses are queued ahead of the two good ones, so the good ones can be
// stored only if a failure does not stop the walk.
TEST_F(PictureCacheTest, AGoodPictureIsStoredAndEveryFailureStoresNothingWhileTheWalkGoesOn) {
	ResettingListener reset;
	ASSERT_GT(reset.port(), 0);
	const std::string resetUrl = "http://127.0.0.1:" + std::to_string(reset.port()) + "/reset.png";
	const std::vector<std::string> failing = {
	    url("/missing.png"),     resetUrl,         url("/slow.png"),    url("/big.png"),
	    url("/big-chunked.png"), url("/loop.png"), url("/to-file.png"), "ftp://127.0.0.1/a.png",
	};
	// Must exist before the walk, since the failures are counted from the lines it captures.
	LogCapture log;
	for (const std::string& u : failing)
		friends()->pushToLoadImage(u);
	friends()->pushToLoadImage(url("/good.png"));
	friends()->pushToLoadImage(url("/moved.png"));
	EXPECT_TRUE(friends()->isDownloading());
	ASSERT_TRUE(walkToTheEnd());

	for (const std::string& u : failing)
		EXPECT_FALSE(FriendsManager::isPictureExist(u)) << u;
	// Eight failures must give eight warnings, which also shows that the two good downloads logged
	// none.
	EXPECT_EQ(log.warnings("http"), static_cast<int>(failing.size())) << "one line per failure";
	ASSERT_TRUE(FriendsManager::isPictureExist(url("/good.png")));
	std::ifstream in(FriendsManager::httpToLocal(url("/good.png")), std::ios::binary);
	// Through rdbuf: GCC 12 at -O2 reports a null get area in an inlined istreambuf_iterator.
	std::ostringstream bytes;
	bytes << in.rdbuf();
	const std::string stored = bytes.str();
	EXPECT_EQ(stored, kPicture) << "byte for byte";
	// The file belongs to the address that was asked for, not to the redirect's target: the body
	// came from /second.jpg, yet it is looked up as /moved.png.
	EXPECT_TRUE(FriendsManager::isPictureExist(url("/moved.png"))) << "a redirect within the limit is followed";
	EXPECT_EQ(cacheFiles().size(), 2u) << "no partial files left";
	// A finished walk empties its queue and sets the position back to 0, ready for the next push.
	EXPECT_TRUE(friends()->getImageQueue().empty());
	EXPECT_EQ(friends()->getImagePosition(), 0u);

	// Present pictures are not fetched again.
	const int requestsBefore = log.warnings("http");
	friends()->pushToLoadImage(url("/good.png"));
	ASSERT_TRUE(walkToTheEnd());
	// The compared number is the count of http warnings, eight after the first walk; the second
	// walk must not add one.
	EXPECT_EQ(log.warnings("http"), requestsBefore);
}

TEST_F(PictureCacheTest, AManagerReleasedMidDownloadDropsTheAnswer) {
	friends()->pushToLoadImage(url("/slow.png"));
	// Frames are needed first, because the queued address turns into a worker task only as the
	// game steps.
	driver.stepUntil([&] { return Director::getInstance().getTaskQueue().pending() > 0; }, 30);
	ASSERT_GT(Director::getInstance().getTaskQueue().pending(), 0u) << "the fetch is running";
	FriendsManager::purgeSharedFriendsManager();
	// The worker finishes after its manager is gone, and the frames that follow give its answer
	// the chance to be delivered.
	Director::getInstance().getTaskQueue().waitIdle();
	driver.step(3);  // the answer comes to nobody
	// Asked through static functions, so the check itself needs no manager. It also shows that the
	// late answer did not bring a new one to life.
	EXPECT_FALSE(FriendsManager::hasSharedFriendsManager());
	EXPECT_FALSE(FriendsManager::isPictureExist(url("/slow.png")));
}

// Nothing is pushed by hand here: one picture has to come from the ranking text and the other from
// the friend list.
TEST_F(PictureCacheTest, TheRankingAndTheFriendListQueueTheirMissingPictures) {
	// Built at run time because the address holds the chosen port. The size and the silhouette
	// flag are needed for it to count as a real picture.
	const std::string picture = R"({"is_silhouette":false,"width":50,"height":50,"url":")" + url("/good.png") + "\"}";
	HostEntry::nativeFBfriendScoreString(R"([{"score":5,"user":{"id":"1","name":"A","picture":{"data":)" + picture +
	                                     "}}}]");
	HostEntry::nativeFBsetAllFriends(R"([{"id":"2","name":"B","picture":{"data":{"is_silhouette":false,)"
	                                 R"("width":9,"height":9,"url":")" +
	                                 url("/second.jpg") + "\"}}}]");
	ASSERT_TRUE(walkToTheEnd());
	EXPECT_TRUE(FriendsManager::isPictureExist(url("/good.png")));
	EXPECT_TRUE(FriendsManager::isPictureExist(url("/second.jpg")));
}

TEST(PictureNameTest, HostileUrlsNeverLeaveTheCacheFolder) {
	// There is no fixture here, so the test sets the static path itself and clears it again at the
	// end.
	FacebookManager::CachePath = "/tmp/mv-cache/";
	const std::vector<std::string> urls = {
	    "http://h/a.png",
	    "http://h/..",
	    "http://h/../../etc/passwd",
	    "http://h/",
	    "http://h",
	    "http://h/a.png?x=/../../b",
	    "http://h/%2F..%2F..%2Fetc",
	    "http://h/a\\..\\..\\b.png",
	    std::string("http://h/a\x01\n\x7f.png"),
	    "http://h/" + std::string(5000, 'a') + ".png",
	    "http://h/.png",
	    "http://h/a.PNG",
	    "http://h/a.exe",
	    "file:///etc/passwd",
	    "..",
	    "/",
	    "https://h/a.png",
	};
	// regex_match has to cover the whole name: 64 lowercase hex digits, the length of a SHA-256
	// text, and one of five known extensions. No separator or dot sequence from the address can
	// pass.
	const std::regex plain("[0-9a-f]{64}\\.(png|jpg|jpeg|gif|webp)");
	std::set<std::string> names;
	for (const std::string& u : urls) {
		// Cut to 60 characters so that the 5000-letter address does not flood a failure message.
		SCOPED_TRACE(u.substr(0, 60));
		const fs::path local = FriendsManager::httpToLocal(u);
		EXPECT_EQ(local.parent_path(), fs::path("/tmp/mv-cache"));
		EXPECT_TRUE(std::regex_match(local.filename().string(), plain)) << local;
		names.insert(local.filename().string());
	}
	// The set drops repeats, so equal sizes mean 17 different names. Pairs such as a.png and
	// a.PNG, or http and https, must differ too.
	EXPECT_EQ(names.size(), urls.size()) << "two URLs never share a file";
	// The extension is lowered in case, and one that is not in the list becomes .jpg.
	EXPECT_EQ(fs::path(FriendsManager::httpToLocal("http://h/a.PNG")).extension(), ".png");
	EXPECT_EQ(fs::path(FriendsManager::httpToLocal("http://h/a.exe")).extension(), ".jpg");
	FacebookManager::CachePath.clear();
	EXPECT_EQ(FriendsManager::httpToLocal("http://h/a.png"), "") << "no cache, no file";
}

TEST(Sha256Test, MatchesTheStandardVectors) {
	EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
	EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
	// 56 bytes: the length spills into a second padding block.
	EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
	          "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
	// A million bytes are exactly 15625 blocks of 64, so the padding takes a block of its own.
	EXPECT_EQ(sha256Hex(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST_F(PictureCacheTest, SteadyFramesAllocateNothingWhileNoCallBackArrives) {
	// Without counting, the difference below would be zero whatever the frames did.
	if (!AllocationCounter::isCounting()) GTEST_SKIP() << "allocations are not counted under sanitizers";
	// Every manager full, nothing in flight.
	HostEntry::nativeFBsetUserInfo("me");
	HostEntry::nativeFBnetworkReady(1);
	HostEntry::nativeFBseverTimeAndLocalTime(5000000, 0);
	HostEntry::nativeFBfriendScoreString(
	    R"([{"score":5,"user":{"id":"1","name":"A"}},{"score":9,"user":{"id":"me"}}])");
	HostEntry::nativeFBsetAllFriends(R"([{"id":"1","name":"A","installed":true},{"id":"2","name":"B"}])");
	// Gift type 0 stays in the open list and is not queued for deletion, so no host confirmation
	// is awaited.
	HostEntry::nativeFBrequestsString(R"([{"id":"r1","data":"{\"gift\":0}"}])");
	friends()->pushToLoadImage(url("/good.png"));
	ASSERT_TRUE(walkToTheEnd());
	// Lets the short delayed steps run out before the first reading.
	driver.step(30);

	const uint64_t before = AllocationCounter::total();
	// Two seconds of game time at 60 frames a second; a single allocation in them fails the test.
	driver.step(120);
	EXPECT_EQ(AllocationCounter::total() - before, 0u);
}

}  // namespace
}  // namespace mv::test
