// The generated assets against the manifest: every atlas the game loads
// loads, every frame name the game asks for is in an atlas loaded while it
// asks, every file it opens exists, the particle effects and achievement
// texts read cleanly. Each check lists everything wrong in one message.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assetcheck/ManifestTables.h"
#include "assets/FileUtils.h"
#include "assets/PlistReader.h"
#include "director/Director.h"
#include "particle/ParticleConfig.h"
#include "profile/ArchManager.h"
#include "profile/ProfileTestFixture.h"
#include "renderer/TextureCache.h"
#include "sprite/SpriteFrameCache.h"
#include "support/LogCapture.h"

namespace mv::assetcheck {
namespace {

const std::string kAssets = MV_ASSET_ROOT;

// Loaded on the first call and kept for the whole run, a failed load included. The tests hold
// pointers to its rows, which stay valid because the object is const and outlives them.
const Manifest& manifest() {
	static const Manifest m = Manifest::load(MV_ASSETCHECK_DATA);
	return m;
}

// One line per problem, sorted, after a headline.
std::string report(const std::string& headline, const std::set<std::string>& lines) {
	// The number counts distinct lines, since the set folds equal ones: a name that fails in the
	// same way for two of its rows counts once.
	std::string out = headline + " (" + std::to_string(lines.size()) + "):";
	for (const std::string& line : lines)
		out += "\n  " + line;
	return out;
}

std::string join(const std::vector<std::string>& parts) {
	std::string out;
	for (const std::string& part : parts)
		out += (out.empty() ? "" : ", ") + part;
	return out;
}

// Takes the first list by value, so the static lists of TextureSets are copied and not extended.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
	a.insert(a.end(), b.begin(), b.end());
	return a;
}

// The frame names of each atlas, read from the atlases' own lists.
class AtlasContents {
public:
	// Reads only the plists, without textures or the Director. Keeping the names apart by atlas
	// lets a test ask about any group of atlases, while the engine's cache is asked by frame name
	// alone.
	AtlasContents() {
		const FileUtils files(kAssets);
		for (const std::string& atlas : TextureSets::all()) {
			test::LogCapture quiet;  // a missing atlas is reported by the loading check
			const PlistReader::Result parsed = PlistReader::load(files, atlas + ".plist");
			// Creates the entry even if the plist did not load; such an atlas then simply holds
			// nothing.
			std::set<std::string>& names = m_frames[atlas];
			for (const auto& [name, entry] : parsed.value["frames"].entries())
				names.insert(name);
		}
	}

	// One atlas of the list is enough. A stem that was never read counts as not holding the name,
	// and an empty list answers false.
	bool holds(const std::vector<std::string>& atlases, const std::string& name) const {
		for (const std::string& atlas : atlases) {
			auto it = m_frames.find(atlas);
			if (it != m_frames.end() && it->second.count(name)) return true;
		}
		return false;
	}

private:
	std::map<std::string, std::set<std::string>> m_frames;
};

// name -> the rows it belongs to.
std::map<std::string, std::vector<const FrameRow*>> rowsByName() {
	std::map<std::string, std::vector<const FrameRow*>> out;
	for (const std::string& name : manifest().frameNames) {
		// The entry is made before any row is tried, so a name that fits no pattern stays in the
		// map with an empty list and can be reported. A name listed twice gets its rows twice and
		// so counts twice for each of them.
		std::vector<const FrameRow*>& rows = out[name];
		for (const FrameRow& row : manifest().frames) {
			// No stop at the first match: a name may fit several rows, and each one brings its own
			// demand on where the frame must be.
			if (row.matches(name)) rows.push_back(&row);
		}
	}
	return out;
}

// What is registered during play with one hero: the never-released atlases, the shared play
// atlases and that hero's own, but no other hero's.
std::vector<std::string> playSetWith(int hero) {
	return concat(concat(TextureSets::always(), TextureSets::playShared()), {TextureSets::heroAtlas(hero)});
}

// A fatal failure in SetUp keeps the test body from running, so tables that could not be read do
// not pass as tables without problems.
class AssetCheckTest : public ::testing::Test {
protected:
	void SetUp() override { ASSERT_TRUE(manifest().error.empty()) << manifest().error; }
};

// --- The test's own tables ---

TEST_F(AssetCheckTest, EveryManifestNameBelongsToItsPatternRows) {
	std::set<std::string> problems;
	std::map<const FrameRow*, int> names;
	for (const auto& [name, rows] : rowsByName()) {
		if (rows.empty()) problems.insert(name + ": fits no pattern");
		for (const FrameRow* row : rows)
			++names[row];
	}
	// Bound by reference because the address is the key: rowsByName() points into this same
	// vector, and a copy of the row would find no count.
	for (const FrameRow& row : manifest().frames) {
		// A row that no name matched is not in the map yet; the lookup adds it with 0, so a row
		// listing 3 is reported as "0 names, 3 listed".
		if (names[&row] != row.count) {
			problems.insert(row.pattern + " (" + row.expansion + "): " + std::to_string(names[&row]) + " names, " +
			                std::to_string(row.count) + " listed");
		}
	}
	EXPECT_TRUE(problems.empty()) << report("rows and names that disagree", problems);
}

// --- Atlases ---

// Loads through the engine's frame cache, textures included, as the game does.
class LoadedAtlasTest : public AssetCheckTest {
protected:
	// Runs once, before the first test of the suite, and both tests then read the same loaded
	// cache. Failures are collected here instead of asserted, so one broken atlas does not hide
	// the next. The reset comes first so that frames registered by earlier tests cannot stand in
	// for missing ones.
	static void SetUpTestSuite() {
		Director& director = Director::getInstance();
		director.reset();
		director.getFileUtils().setAssetRoot(kAssets);
		for (const std::string& atlas : TextureSets::all()) {
			// One capture for each atlas, so the logged lines can be put down to the atlas that
			// caused them.
			test::LogCapture log;
			const bool loaded = director.getSpriteFrameCache().addSpriteFramesWithFile(atlas + ".plist");
			std::string why;
			for (const test::LogCapture::Line& line : log.lines())
				why += (why.empty() ? "" : "; ") + line.text;
			// An atlas that reports success but logs something still counts as a failure. The
			// logged text is preferred, and "does not load" is used only when nothing was logged.
			if (!loaded || !why.empty()) s_failures.insert(atlas + ": " + (why.empty() ? "does not load" : why));
		}
	}
	// The Director is shared by the whole process, so the frames and the asset root must not be
	// left to later suites.
	static void TearDownTestSuite() {
		Director::getInstance().reset();
		Director::getInstance().getFileUtils().setAssetRoot("");
	}

	// Static because the suite's set-up runs without a test object.
	static std::set<std::string> s_failures;
};

std::set<std::string> LoadedAtlasTest::s_failures;

TEST_F(LoadedAtlasTest, EveryAtlasTheGameLoadsLoadsCleanly) {
	EXPECT_TRUE(s_failures.empty()) << report("atlases that do not load cleanly", s_failures);
}

TEST_F(LoadedAtlasTest, EveryFrameNameResolvesInSomeLoadedAtlas) {
	const SpriteFrameCache& cache = Director::getInstance().getSpriteFrameCache();
	std::set<std::string> missing;
	for (const std::string& name : manifest().frameNames) {
		// With all atlases loaded at once this shows only that the frame exists somewhere; whether
		// it is there on the right screen is left to the next two tests.
		if (!cache.findFrame(name)) missing.insert(name);
	}
	EXPECT_TRUE(missing.empty()) << report("frame names no atlas holds", missing);
}

TEST_F(AssetCheckTest, EveryFrameIsInTheSetLoadedWhereItIsUsed) {
	const AtlasContents atlases;
	const std::vector<std::string> menu = concat(TextureSets::always(), TextureSets::menu());
	const std::vector<std::string> any = TextureSets::all();
	std::set<std::string> problems;
	for (const auto& [name, rows] : rowsByName()) {
		// A name is checked once for each row it fits, so a frame used both in the menu and in
		// play must satisfy both.
		for (const FrameRow* row : rows) {
			switch (row->home) {
				case Home::Containers:
					// Drawn from a batch of that texture: a copy must be in each.
					for (const std::string& atlas : row->containers) {
						// The list of one atlas is deliberate: passing row->containers whole would
						// accept a frame found in just one of them.
						if (!atlases.holds({atlas}, name)) problems.insert(name + ": not in " + atlas);
					}
					break;
				case Home::Hero:
					// The always-loaded and shared play atlases count too; the frame need not be
					// in the hero's own atlas.
					if (!atlases.holds(playSetWith(row->hero), name)) {
						problems.insert(name + ": not in the play set of hero " + std::to_string(row->hero));
					}
					break;
				case Home::Menu:
					if (!atlases.holds(menu, name)) problems.insert(name + ": not in the menu set");
					break;
				case Home::Always:
					if (!atlases.holds(TextureSets::always(), name)) {
						problems.insert(name + ": not in an always-loaded atlas");
					}
					break;
				case Home::Any:
					// The widest set, which also takes in TextureSets::others(); the other named
					// sets here leave those atlases out.
					if (!atlases.holds(any, name)) problems.insert(name + ": in no atlas");
					break;
				case Home::Play:
					break;  // per hero, below
			}
		}
	}
	EXPECT_TRUE(problems.empty()) << report("frames outside the atlases loaded where they are used", problems);
}

TEST_F(AssetCheckTest, PlayFramesResolveWhicheverHeroIsChosen) {
	// Only the chosen hero's atlas is registered: a shared play frame kept in
	// one hero's atlas is missing for the other four.
	const AtlasContents atlases;
	std::set<std::string> problems;
	for (const auto& [name, rows] : rowsByName()) {
		for (const FrameRow* row : rows) {
			if (row->home != Home::Play) continue;
			std::vector<std::string> without;
			// Asks again for each hero and keeps those that fail: a frame found only in "ninja2"
			// is reported as missing with ninja1, ninja3, ninja4, ninja5. The range must agree
			// with the heroes in TextureSets::all().
			for (int hero = 1; hero <= 5; ++hero) {
				if (!atlases.holds(playSetWith(hero), name)) without.push_back(TextureSets::heroAtlas(hero));
			}
			if (!without.empty()) problems.insert(name + ": missing in play with " + join(without));
		}
	}
	EXPECT_TRUE(problems.empty()) << report("play frames that depend on the hero", problems);
}

// --- Files ---

TEST_F(AssetCheckTest, EveryFileTheGameOpensExists) {
	const FileUtils files(kAssets);
	std::set<std::string> missing;
	for (const FileRow& row : manifest().files) {
		// A system font row gives no paths, and neither does a "%d" row whose numbers are left
		// open, so nothing is looked up for them.
		for (const std::string& path : row.paths()) {
			if (!files.exists(path)) missing.insert(path);
		}
	}
	EXPECT_TRUE(missing.empty()) << report("files missing under " + kAssets, missing);
}

TEST_F(AssetCheckTest, EachAtlasUsesTheTextureTheLoadingScenesPreload) {
	// The loading scenes decode "scene/bg.jpg" and the like ahead; an atlas
	// naming another file would load a second, unprepared texture.
	std::map<std::string, std::string> textureOf;  // stem -> texture path
	for (const FileRow& row : manifest().files) {
		// Textures are gathered in a pass of their own, so the order of the rows in the table does
		// not matter. "scene/bg.jpg" is stored under "scene/bg", the stem that "scene/bg.plist"
		// gives below.
		if (row.kind.find("texture") == std::string::npos) continue;
		for (const std::string& path : row.paths())
			textureOf[path.substr(0, path.rfind('.'))] = path;
	}
	const FileUtils files(kAssets);
	std::set<std::string> problems;
	for (const FileRow& row : manifest().files) {
		if (row.kind.find("atlas plist") == std::string::npos) continue;
		for (const std::string& plist : row.paths()) {
			const std::string stem = plist.substr(0, plist.rfind('.'));
			auto expected = textureOf.find(stem);
			// Compares only pairs that can be compared: an atlas with no listed texture has
			// nothing to agree with, and a missing plist is already reported by the file check.
			if (expected == textureOf.end() || !files.exists(plist)) continue;
			test::LogCapture quiet;
			const PlistReader::Result parsed = PlistReader::load(files, plist);
			const std::string named = parsed.value["metadata"]["textureFileName"].asString();
			const size_t slash = plist.rfind('/');
			const std::string folder = slash == std::string::npos ? "" : plist.substr(0, slash + 1);
			// The name in the plist is relative to the plist's folder: "scene/bg.plist" naming
			// "bg.jpg" gives "scene/bg.jpg". With no name given, the texture is taken to be the
			// stem with ".png".
			const std::string texture = named.empty() ? stem + ".png" : folder + named;
			if (texture != expected->second) problems.insert(plist + ": uses " + texture + ", not " + expected->second);
		}
	}
	EXPECT_TRUE(problems.empty()) << report("atlases on another texture than the preloaded one", problems);
}

TEST_F(AssetCheckTest, EveryParticleEffectLoadsCleanlyAndShows) {
	Director& director = Director::getInstance();
	director.reset();
	director.getFileUtils().setAssetRoot(kAssets);
	// Bursts the game leaves to end by themselves; the others get a duration from the game.
	const std::set<std::string> bursts = {"scene/starBomb.plist", "scene/gemBomb.plist"};
	std::set<std::string> problems;
	for (const FileRow& row : manifest().files) {
		if (row.kind != "particle system") continue;
		for (const std::string& path : row.paths()) {
			// Spans both the effect and its texture, so what either of them logs is among the
			// lines read below.
			test::LogCapture log;
			ParticleConfig config;
			if (!ParticleConfig::load(director.getFileUtils(), path, config)) {
				problems.insert(path + ": does not load");
				// Skips the remaining checks, since the config was not filled by a successful
				// load.
				continue;
			}
			// An effect that names no texture file is not a problem in itself.
			if (!config.texture.empty() && !director.getTextureCache().addImage(config.texture)) {
				problems.insert(path + ": its texture '" + config.texture + "' does not load");
			}
			for (const test::LogCapture::Line& line : log.lines())
				problems.insert(path + ": " + line.text);
			// One of these at zero or below is enough to leave nothing on screen, whatever the
			// others are.
			if (config.effectiveEmissionRate() <= 0 || config.life <= 0 || config.startSize <= 0 ||
			    config.startColor.a <= 0) {
				problems.insert(path + ": emits nothing visible");
			}
			// A negative duration means emitting without end, which is accepted for the other
			// effects because the game sets theirs.
			if (bursts.count(path) && config.duration < 0) problems.insert(path + ": a burst that never ends");
		}
	}
	// The checks above collect problems instead of asserting, so control reaches this clean-up
	// even when some were found.
	director.reset();
	director.getFileUtils().setAssetRoot("");
	EXPECT_TRUE(problems.empty()) << report("particle effects with problems", problems);
}

// --- Achievement texts ---

TEST_F(AssetCheckTest, AchievementTextsHaveATitleAndOneRequirementSlotEach) {
	const FileUtils files(kAssets);
	const PlistReader::Result texts = PlistReader::load(files, ArchManager::kTextFile);
	// Fatal, because without a dictionary every title and intro would be reported as missing and
	// bury the real cause.
	ASSERT_TRUE(texts.ok && texts.value.isDict()) << ArchManager::kTextFile << ": " << texts.error;
	std::set<std::string> problems;
	std::set<std::string> expected;
	// Numbers start at 1. The loop also collects the keys it visits, so that the one after it can
	// check the other direction and find keys in the file that no achievement uses.
	for (int number = 1; number <= GameData::kArchCount; ++number) {
		const std::string title = "arch_title_" + std::to_string(number);
		const std::string intro = "arch_intro_" + std::to_string(number);
		expected.insert(title);
		expected.insert(intro);
		if (!texts.value[title].isString() || texts.value[title].asString().empty())
			problems.insert(title + ": no text");
		const std::string format = texts.value[intro].asString();
		// The game fills the first "%s" and shows every other '%' as it is.
		const size_t slot = format.find("%s");
		// The slot must be the first '%' and have none after it. "50% of %s" fails, as its first
		// '%' is at 2 and the slot at 7; "%s of 100%" fails on the '%' after the slot.
		const bool oneSlot =
		    slot != std::string::npos && format.find('%', slot + 2) == std::string::npos && format.find('%') == slot;
		if (!texts.value[intro].isString() || !oneSlot) problems.insert(intro + ": '" + format + "' needs one %s");
	}
	for (const auto& [key, value] : texts.value.entries()) {
		if (!expected.count(key)) problems.insert(key + ": not a key the game reads");
	}
	EXPECT_TRUE(problems.empty()) << report("achievement texts with problems", problems);
}

// Checks the same texts after ArchManager has processed them, so it needs the game state fixture
// and not the manifest.
class AchievementTextsInTheGame : public test::GameStateTest {};

TEST_F(AchievementTextsInTheGame, TheGameReadsEveryTitleAndFillsEveryIntro) {
	// Must come before the manager is first asked for its items, so that the texts are looked up
	// under the real assets.
	Director::getInstance().getFileUtils().setAssetRoot(kAssets);
	test::LogCapture log;
	const std::vector<ArchItem>& items = ArchManager::sharedArchManager()->getArchItems();
	// Read only after the items were fetched, so that the capture covers the reading of the texts.
	EXPECT_EQ(log.warnings("arch"), 0);
	std::set<std::string> problems;
	for (const ArchItem& item : items) {
		const std::string type = "type " + std::to_string(item.type);
		if (item.title.empty()) problems.insert(type + ": no title");
		for (const std::string& intro : item.intro) {
			// A '%' still present means that a slot was left unfilled or that the text had a
			// second one.
			if (intro.empty() || intro.find('%') != std::string::npos)
				problems.insert(type + ": intro '" + intro + "'");
		}
	}
	EXPECT_TRUE(problems.empty()) << report("achievements as the game shows them", problems);
}

}  // namespace
}  // namespace mv::assetcheck
