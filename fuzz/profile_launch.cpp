// A tampered profile through the launch load: the input writes any values,
// in their own storage forms, under the keys of the register, then the game
// loads its profile as at launch, saves it, and plays the profile's usual
// changes over it (experience, lives, counters, props). Nothing may
// overflow, loop for long or leave a value out of its range.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzQuiet.h"
#include "app/GameController.h"
#include "app/GlobalReleaseUtil.h"
#include "base/AutoreleasePool.h"
#include "director/Director.h"
#include "profile/ArchManager.h"
#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "profile/GameData.h"
#include "profile/Props.h"
#include "profile/SaveKeys.h"
#include "profile/UserData.h"
#include "store/SavedData.h"

namespace {

class Input {
public:
	Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
	bool empty() const { return m_at >= m_size; }
	uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
	int32_t int32() {
		uint32_t v = 0;
		for (int i = 0; i < 4; ++i)
			v |= static_cast<uint32_t>(byte()) << (8 * i);
		int32_t out;
		std::memcpy(&out, &v, sizeof out);
		return out;
	}

private:
	const uint8_t* m_data;
	size_t m_size;
	size_t m_at = 0;
};

void write(const SaveKeys::Entry& entry, Input& in) {
	mv::KeyValueStore& store = mv::SavedData::store();
	const uint8_t how = in.byte();
	const int32_t value = in.int32();
	if (std::strchr(entry.name, '%')) return;
	if (how % 4 == 3) {  // the wrong type under the key
		store.setString(entry.name, "x");
		return;
	}
	switch (entry.form) {
		case SaveKeys::Form::ScrambledInt:
			// Mostly values with a good check, some raw codes.
			if (how % 4 == 2) {
				store.setInt(DataManager::scrambleKey(entry.name), value);
			} else {
				DataManager::setIntegerForKey(entry.name, value);
			}
			break;
		case SaveKeys::Form::Bool:
			store.setBool(entry.name, value & 1);
			break;
		case SaveKeys::Form::PlainInt:
			store.setInt(entry.name, value);
			break;
		case SaveKeys::Form::PlainString:
			store.setString(entry.name, std::string(static_cast<size_t>(how % 40), static_cast<char>(value)));
			break;
	}
}

void check(bool ok) {
	if (!ok) std::abort();
}

void checkProfile() {
	UserData* user = UserData::sharedUserData();
	check(user->getLevel() >= 1 && user->getLevel() <= UserData::kMaxLevel);
	check(user->getXp() >= 0);
	check(user->getNormalLife() >= 0 && user->getNormalLife() <= 5);
	check(user->getExtraLife() >= 0);
	const Props& props = Props::getInstance();
	for (int kind = 0; kind < GameData::kPropKinds; ++kind) {
		check(props.getPropLevel(kind) >= 0 && props.getPropLevel(kind) < GameData::kPropLevels);
		check(props.getPropNumber(kind) >= 0);
	}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	mv::fuzz::quietLog();
	// A fresh profile each time; the director stays (resetting it restarts
	// its worker threads, which would cost more than the whole input).
	GlobalReleaseUtil::releseAll();
	mv::SavedData::closeForTests();

	Input in(data, size);
	const int entries = in.byte() % 48;
	for (int i = 0; i < entries && !in.empty(); ++i) {
		write(SaveKeys::REGISTER[in.byte() % SaveKeys::kRegisterSize], in);
	}

	GameController::getInstance().initGameData();
	checkProfile();
	// The achievements read their saved claims and recount every tier.
	ArchManager* arch = ArchManager::sharedArchManager();
	if (arch->getRewardCount() < 0) std::abort();

	// What plays and menus do to a profile afterwards.
	UserData* user = UserData::sharedUserData();
	GameCount& count = GameCount::getInstance();
	while (!in.empty()) {
		const uint8_t op = in.byte();
		const int32_t n = in.int32();
		switch (op % 7) {
			case 0:
				user->addXp(n);
				break;
			case 1:
				user->addLife(n);
				break;
			case 2:
				user->costLife();
				break;
			case 3:
				count.addCount(static_cast<int>(static_cast<uint32_t>(n) % GameData::kArchCount), n);
				break;
			case 4:
				Props::getInstance().addProp(static_cast<int>(static_cast<uint32_t>(n) % GameData::kPropKinds));
				Props::getInstance().upgradeForPlayerLevel(user->getLevel());
				break;
			case 5:
				DataManager::saveData();
				DataManager::getAllData();
				break;
			case 6:
				arch->claimReward(static_cast<int>(static_cast<uint32_t>(n) % (GameData::kArchCount + 2)) - 1);
				arch->saveData();
				break;
		}
		checkProfile();
	}
	DataManager::saveData();

	GlobalReleaseUtil::releseAll();
	mv::AutoreleasePool::current().drain();
	return 0;
}
