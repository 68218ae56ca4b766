// The runner's host: the desktop host on the runner's frame clock, and what
// the report tells of the profile and of the host.
#include <memory>
#include <string>
#include <vector>

#include "base/JsonString.h"
#include "desktop/DesktopHost.h"
#include "headless/HeadlessRunner.h"
#include "headless/JsonWriter.h"
#include "headless/RunHost.h"
#include "profile/DataManager.h"
#include "profile/GameData.h"
#include "profile/SaveKeys.h"
#include "profile/UserData.h"
#include "services/Host.h"

namespace mv {

namespace {

std::string arrayOf(const std::vector<std::string>& items) {
	std::string out = "[";
	for (size_t i = 0; i < items.size(); ++i) {
		if (i > 0) out += ',';
		out += jsonQuote(items[i]);
	}
	return out + "]";
}

// Installs itself as the host for as long as it lives and puts the earlier one back on
// destruction, so nested hosts have to be removed in the reverse of the order they were installed.
class SalesHost final : public RunHost {
public:
	explicit SalesHost(std::string dataDir) : m_host(std::move(dataDir)) {
		// The clock callback captures this, which ties it to the object's address: a SalesHost
		// must stay where it was built, as it does behind makeRunHost's pointer.
		m_host.setTimeSource([this] { return m_seconds; });
		m_previous = Host::install(&m_host);
	}
	~SalesHost() override { Host::install(m_previous); }

	void beforeFrame(double dt) override {
		// update() runs before the clock moves, so it works at the time the previous step ended:
		// with dt 0.5 the first three calls find 0, 0.5 and 1.0.
		m_host.update();
		m_seconds += dt;
	}

	void addReport(JsonWriter& report) const override {
		report.addRaw("profile", profileJson());
		std::string requests = "[";
		for (size_t i = 0; i < m_host.requests().size(); ++i) {
			if (i > 0) requests += ',';
			requests += arrayOf(m_host.requests()[i]);
		}
		report.addRaw("host_requests", requests + "]");
		report.addStringArray("toasts", m_host.toasts());
	}

private:
	// What the store holds now, with the defaults a first launch reads.
	static std::string profileJson() {
		auto get = [](const char* key, int def) { return DataManager::getIntegerForKey(key, def); };
		std::string heroes = "[";
		// One decimal digit per hero, the last hero in the lowest place. The hero at index k is
		// unlocked when its digit is k + 2. With five heroes the default 22345 matches only at k =
		// 0 and gives [1]; 23345 also matches at k = 1 and gives [1,2].
		int digits = get(SaveKeys::kHeroUnlock, 22345);
		int unlocked[GameData::kHeroCount] = {};
		for (int k = GameData::kHeroCount - 1; k >= 0; --k) {
			unlocked[k] = digits % 10 == k + 2;
			digits /= 10;
		}
		bool first = true;
		for (int k = 0; k < GameData::kHeroCount; ++k) {
			// Locked heroes are skipped, so the comma depends on the first flag and not on k.
			if (!unlocked[k]) continue;
			if (!first) heroes += ',';
			heroes += std::to_string(k + 1);
			first = false;
		}
		heroes += "]";
		// Prop-type order: auto jump, double score, magnet, add time.
		const char* const levels[] = {SaveKeys::kPropAutoLevel, SaveKeys::kPropDoubleLevel, SaveKeys::kPropMagnetLevel,
		                              SaveKeys::kPropAddTimeLevel};
		// Indexed by the same kind as levels, so the two tables must keep one order and cover
		// kPropKinds.
		const char* const counts[] = {SaveKeys::kPropAutoNumber, SaveKeys::kPropDoubleNumber,
		                              SaveKeys::kPropMagnetNumber, SaveKeys::kPropAddTimeNumber};
		std::string props = "[";
		for (int kind = 0; kind < GameData::kPropKinds; ++kind) {
			if (kind > 0) props += ',';
			props += "{\"level\":" + std::to_string(get(levels[kind], 0)) +
			         ",\"count\":" + std::to_string(get(counts[kind], 0)) + "}";
		}
		props += "]";
		return "{\"coins\":" + std::to_string(get(SaveKeys::kCoins, 0)) +
		       ",\"gems\":" + std::to_string(get(SaveKeys::kGems, UserData::isNewUser ? 5 : 1)) +
		       ",\"lives\":" + std::to_string(get(SaveKeys::kNormalLife, 5)) +
		       ",\"extra_lives\":" + std::to_string(get(SaveKeys::kExtraLife, 0)) +
		       ",\"level\":" + std::to_string(get(SaveKeys::kLevel, 1)) +
		       ",\"xp\":" + std::to_string(get(SaveKeys::kXp, 0)) + ",\"heroes\":" + heroes + ",\"props\":" + props +
		       "}";
	}

	DesktopHost m_host;
	Host* m_previous = nullptr;
	double m_seconds = 0.0;
};

}  // namespace

std::unique_ptr<RunHost> makeRunHost(const std::string& dataDir) {
	return std::make_unique<SalesHost>(dataDir);
}

}  // namespace mv
