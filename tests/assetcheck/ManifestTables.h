// ManifestTables: the asset manifest kept in data/ (copies of the tables the
// art was made from): every frame name the game asks for, where each must
// live, and every file the game opens; plus the texture sets the game loads.
//
// frames.tsv has one row per name pattern ("bug%d_%d.png" with "%d=type
// 6..10; %d=frame 0..5"); frames_expanded.txt lists the concrete names. A
// name belongs to the rows whose pattern it fits with numbers the expansion
// allows, written without leading zeros as printf would.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace mv::assetcheck {

// The numbers one "%d" may take; `any` when the expansion gives no bounds.
struct Allowed {
	bool any = false;
	std::set<int> values;

	bool allows(int v) const { return any || values.count(v) != 0; }
};

// Which atlases a frame must be found in.
enum class Home {
	Containers,  // each atlas the container column names (a batch draws it)
	Play,        // the play set with any one hero's atlas
	Hero,        // the play set with this row's hero atlas
	Menu,        // the menu set
	Always,      // the atlases that are never released
	Any,         // the note names no set: any atlas the game loads
};

struct FrameRow {
	std::string container;
	std::string pattern;
	std::string expansion;
	int count = 0;
	std::string note;

	std::vector<std::string> containers;  // atlas names, without extension
	Home home = Home::Any;
	int hero = 0;                  // 1..5 for Home::Hero
	std::vector<Allowed> numbers;  // one per "%d" of the pattern

	bool matches(const std::string& name) const;
};

struct FileRow {
	std::string pattern;
	std::string expansion;
	std::string kind;
	std::string note;

	// The concrete paths; none for the system font, which is no file.
	std::vector<std::string> paths() const;
};

struct Manifest {
	std::vector<FrameRow> frames;
	std::vector<std::string> frameNames;
	std::vector<FileRow> files;
	std::string error;  // set when a table does not read

	static Manifest load(const std::string& dataDir);
};

// The texture sets, as the loading scenes register them.
struct TextureSets {
	static const std::vector<std::string>& always();
	static const std::vector<std::string>& menu();
	// The play set without a hero atlas, and the hero atlas of hero 1..5.
	static const std::vector<std::string>& playShared();
	static std::string heroAtlas(int hero);
	// Registered on their own: the tutorial, the first-purchase picture, the
	// face armature atlases of the five heroes.
	static const std::vector<std::string>& others();
	// Every atlas above, each once.
	static std::vector<std::string> all();
};

// Parses the numbers of each "%d" from an expansion text; exposed for tests.
std::vector<Allowed> parseExpansion(const std::string& expansion, size_t placeholders);

}  // namespace mv::assetcheck
