/*
 * Computes achievement tiers from the lifetime counters, pays out gem rewards and stores which
 * tiers have been claimed. Setting up builds one item per display position from the text
 * dictionary, the requirement table and the saved claims, then checks all types silently. A later
 * non-silent checkArch updates one item, queues its banners and refreshes the reward totals, while
 * claimReward raises an item's claimed count towards its tier and saves claims and wallet. Items
 * and saved claims are indexed by display position but counters and tables by type; positionOf and
 * item.type translate between the two.
 */
#include "profile/ArchManager.h"

#include <algorithm>
#include <cstdint>

#include "assets/PlistReader.h"
#include "base/Log.h"
#include "director/Director.h"
#include "menus/ArchBar.h"
#include "profile/Bank.h"
#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "profile/SaveKeys.h"
#include "store/SavedData.h"

bool ArchManager::isArchManagerInit = false;

namespace {

constexpr int kTiers = 3;

// Claims: letter of position p for count c is kClaimAlphabet[(c + kShift * p + kBase) % 26].
constexpr char kClaimAlphabet[] = "KQWMZDRTAYBNCFGVHXJPELSUOI";
constexpr int kAlphabetSize = 26;
// Has no factor in common with 26, so the same count gets a different letter at each of the 22
// positions.
constexpr int kShift = 7;
constexpr int kBase = 3;

// Scramble framing: prefix and suffix around the text and its check letter.
constexpr char kPrefix[] = "mVq7k";
constexpr char kSuffix[] = "Zp3xW";
// Must equal the length of both kPrefix and kSuffix, because decodeString cuts the frame off by
// this number alone.
constexpr size_t kFrame = 5;

ArchManager*& slot() {
	static ArchManager* manager = nullptr;
	return manager;
}

// Weights coprime with 26, so that changing any one letter of A..Z into
// another always changes the check letter.
char checkLetterOf(const std::string& text) {
	constexpr uint32_t kWeights[] = {1, 3, 5, 7, 9, 11};
	uint32_t sum = 0;
	for (size_t i = 0; i < text.size(); ++i) {
		sum += static_cast<uint32_t>(static_cast<unsigned char>(text[i])) * kWeights[i % 6];
	}
	return static_cast<char>('a' + sum % 26);
}

// The format with its first "%s" replaced by value; the rest is literal text.
std::string fillIn(const std::string& format, const std::string& value) {
	const size_t at = format.find("%s");
	if (at == std::string::npos) return format;
	std::string out = format;
	out.replace(at, 2, value);
	return out;
}

}  // namespace

// --- The instance ---

ArchManager* ArchManager::sharedArchManager() {
	if (!slot()) {
		auto* manager = new ArchManager();
		// Stored before init() runs, so a nested sharedArchManager() call during setup would get
		// this object instead of constructing a second one.
		slot() = manager;
		manager->init();
	}
	return slot();
}

void ArchManager::purgeSharedArchManager() {
	ArchManager* manager = slot();
	// Cleared before the release, so nothing running during destruction can fetch the dying
	// manager through slot().
	slot() = nullptr;
	isArchManagerInit = false;
	if (manager) manager->release();
}

bool ArchManager::hasSharedArchManager() {
	return slot() != nullptr;
}

bool ArchManager::init() {
	m_items.clear();
	const mv::PlistReader::Result texts = mv::PlistReader::load(mv::Director::getInstance().getFileUtils(), kTextFile);
	if (!texts.ok || !texts.value.isDict()) {
		mv::Log::warn("arch", "no achievement texts from '%s'; titles and intros stay empty", kTextFile);
	}

	const std::vector<int> claimed = getData();
	int missing = 0;
	m_items.reserve(GameData::kArchCount);
	for (int position = 0; position < GameData::kArchCount; ++position) {
		ArchItem item;
		item.type = ORDER[position];
		const std::string number = std::to_string(item.type + 1);
		const mv::PlistValue& title = texts.value["arch_title_" + number];
		const mv::PlistValue& intro = texts.value["arch_intro_" + number];
		// Counted only after a successful load; a dictionary that failed to load has already been
		// reported above.
		if (texts.ok && (!title.isString() || !intro.isString())) ++missing;
		item.title = title.asString();
		const std::string format = intro.asString();
		for (int tier = 0; tier < kTiers; ++tier) {
			item.intro[tier] = fillIn(format, formatNumber(GameData::archReq[item.type * kTiers + tier]));
		}
		for (const FixedIntro& fixed : FIXED_INTROS) {
			if (fixed.type == item.type) item.intro[fixed.tier] = fixed.text;
		}
		// Claims are stored by display position, which makes ORDER part of the save format:
		// reordering it would attach saved claims to other achievements.
		item.claimed = claimed[position];
		m_items.push_back(std::move(item));
	}
	if (missing > 0) mv::Log::warn("arch", "'%s' lacks the texts of %d achievements", kTextFile, missing);

	// Runs only once the list is complete, because checkArch indexes m_items through positionOf.
	// Silent checks skip the reward recount, so one recount follows the loop.
	for (int type = 0; type < GameData::kArchCount; ++type)
		checkArch(type, true);
	recheckRewardCount();
	isArchManagerInit = true;
	return true;
}

// --- Checking ---

int ArchManager::positionOf(int type) {
	for (int position = 0; position < GameData::kArchCount; ++position) {
		if (ORDER[position] == type) return position;
	}
	return 0;
}

int ArchManager::getArchCompleteCount(int type) const {
	if (type < 0 || type >= GameData::kArchCount) return 0;
	return GameCount::getInstance().getCount(type);
}

void ArchManager::checkArch(int type, bool silent) {
	if (type < 0 || type >= GameData::kArchCount || m_items.empty()) return;
	const int count = getArchCompleteCount(type);
	ArchItem& item = m_items[static_cast<size_t>(positionOf(type))];
	// An item loaded with all three claims keeps tier 0 and progress 0; recheckRewardCount still
	// skips it because its tier is not above its claims.
	if (item.claimed >= kTiers) return;

	const int* req = &GameData::archReq[type * kTiers];
	const int oldTier = item.tier;
	int tier = kTiers;
	float progress = 0.0f;
	// Finds the first unmet requirement; its index is the number of tiers reached. For type 0 (1,
	// 75, 800) a count of 30 gives tier 1 and progress 30 / 75 = 0.4, measured from zero and not
	// from the previous requirement.
	for (int t = 0; t < kTiers; ++t) {
		if (count < req[t]) {
			tier = t;
			progress = static_cast<float>(count) / static_cast<float>(req[t]);
			break;
		}
	}
	item.tier = tier;
	item.progress = progress;

	if (silent) return;
	if (item.claimed < tier && oldTier < tier) {
		// One jump may pass several tiers: from tier 0 with nothing claimed to tier 2 queues 1 and
		// then 2. Tiers already claimed are left out.
		for (int t = std::max(oldTier, item.claimed) + 1; t <= tier; ++t)
			ArchBar::sharedArchBar()->pushToShow(type, t);
	}
	recheckRewardCount();
}

void ArchManager::recheckRewardCount() {
	m_total = 0;
	m_firstUnclaimed = -1;
	for (size_t position = 0; position < m_items.size(); ++position) {
		const ArchItem& item = m_items[position];
		if (item.tier <= item.claimed) continue;
		m_total += item.tier - item.claimed;
		// Items are walked in display order, so the first hit is the lowest position.
		if (m_firstUnclaimed < 0) m_firstUnclaimed = static_cast<int>(position);
	}
}

// --- Claims ---

int ArchManager::claimReward(int position) {
	if (position < 0 || position >= static_cast<int>(m_items.size())) return 0;
	ArchItem& item = m_items[static_cast<size_t>(position)];
	if (item.claimed >= kTiers || item.claimed >= item.tier) return 0;
	// The claimed count doubles as the index of the next reward, so it must be read before the
	// increment. Type 3 with two claims reads entry 3 * 3 + 2 = 11, which is 150 gems.
	const int gems = GameData::archReward[item.type * kTiers + item.claimed];
	Bank::getInstance().addGems(gems);
	++item.claimed;
	// Claims are flushed before the wallet, so stopping between the two saves cannot leave the
	// gems stored with the tier still claimable.
	saveData();
	recheckRewardCount();
	DataManager::saveBank();
	return gems;
}

std::string ArchManager::claimLetters() const {
	std::string letters;
	letters.reserve(m_items.size());
	for (size_t position = 0; position < m_items.size(); ++position) {
		const size_t index =
		    (static_cast<size_t>(m_items[position].claimed) + kShift * position + kBase) % kAlphabetSize;
		letters.push_back(kClaimAlphabet[index]);
	}
	return letters;
}

bool ArchManager::readClaimLetters(const std::string& letters, std::vector<int>& claimed) {
	if (letters.size() != static_cast<size_t>(GameData::kArchCount)) return false;
	for (size_t position = 0; position < letters.size(); ++position) {
		// The end bound excludes the terminating zero of the array, so a zero byte in the text
		// counts as damage.
		const char* found = std::find(kClaimAlphabet, kClaimAlphabet + kAlphabetSize, letters[position]);
		if (found == kClaimAlphabet + kAlphabetSize) return false;
		const auto index = static_cast<size_t>(found - kClaimAlphabet);
		// Undoes the shift; the added 26 * 26 keeps the unsigned subtraction from wrapping.
		// Position 5 with 2 claims is written as index (2 + 35 + 3) % 26 = 14 and read back as (14
		// + 676 - 12) % 26 = 2.
		const size_t count =
		    (index + kAlphabetSize * kAlphabetSize - (kShift * position + kBase) % kAlphabetSize) % kAlphabetSize;
		if (count > static_cast<size_t>(kTiers)) return false;
		claimed[position] = static_cast<int>(count);
	}
	return true;
}

void ArchManager::saveData() {
	mv::KeyValueStore& store = mv::SavedData::store();
	store.setString(SaveKeys::kArchClaims, encodeString(claimLetters()));
	store.flush();
}

std::vector<int> ArchManager::getData() const {
	std::vector<int> claimed(GameData::kArchCount, 0);
	const std::string saved = mv::SavedData::store().getString(SaveKeys::kArchClaims, "");
	if (saved.empty()) return claimed;
	if (!readClaimLetters(decodeString(saved), claimed)) {
		mv::Log::warn("arch", "saved achievement claims are damaged; every reached tier is claimable again");
		// readClaimLetters may have filled some positions before it met the bad letter, so they
		// are all reset.
		std::fill(claimed.begin(), claimed.end(), 0);
	}
	return claimed;
}

// --- Texts ---

std::string ArchManager::formatNumber(int number) {
	// Widened first because the lowest int has no positive counterpart in 32 bits.
	const int64_t value = number;
	std::string digits = std::to_string(value < 0 ? -value : value);
	std::string out;
	out.reserve(digits.size() + digits.size() / 3 + 1);
	if (value < 0) out.push_back('-');
	for (size_t i = 0; i < digits.size(); ++i) {
		// A comma goes in where the digits left are a multiple of three: 1000000 gets one before
		// digits 1 and 4, giving 1,000,000.
		if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
		out.push_back(digits[i]);
	}
	return out;
}

std::string ArchManager::encodeString(const std::string& text) {
	const std::string framed = kPrefix + text + checkLetterOf(text) + kSuffix;
	std::string evens;
	std::string odds;
	// Read from the end, dealt alternately into two halves.
	for (size_t i = 0; i < framed.size(); ++i) {
		// As a small example, a framed text abcde is read as e d c b a, dealt into eca and db, and
		// returned as ecadb.
		const char c = framed[framed.size() - 1 - i];
		(i % 2 == 0 ? evens : odds).push_back(c);
	}
	return evens + odds;
}

std::string ArchManager::decodeString(const std::string& text) {
	if (text.size() <= 2 * kFrame) return "";
	// With an odd length the first half holds one character more, hence the rounding up: 5
	// characters split into 3 and 2.
	const size_t evens = (text.size() + 1) / 2;
	std::string framed(text.size(), '\0');
	for (size_t i = 0; i < text.size(); ++i) {
		const char c = i % 2 == 0 ? text[i / 2] : text[evens + i / 2];
		framed[text.size() - 1 - i] = c;
	}
	if (framed.compare(0, kFrame, kPrefix) != 0 || framed.compare(framed.size() - kFrame, kFrame, kSuffix) != 0) {
		return "";
	}
	// The length test at the top guarantees at least one character here, so taking the check
	// letter off the end is valid.
	const std::string inner = framed.substr(kFrame, framed.size() - 2 * kFrame);
	const std::string body = inner.substr(0, inner.size() - 1);
	if (checkLetterOf(body) != inner.back()) return "";
	return body;
}
