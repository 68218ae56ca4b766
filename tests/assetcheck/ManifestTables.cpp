/*
 * Reads three text tables into a Manifest and works out which frame names and file paths each row
 * stands for. Manifest::load splits the lines into fields, turns the free-text number column of a
 * frame row into one Allowed for each "%d", and derives from the container and note columns where
 * the frame must be. FrameRow::matches and FileRow::paths use such number sets in opposite
 * directions: one tests a name against a pattern, the other writes paths out of a pattern. The
 * atlas lists at the end are fixed in the code and do not come from the tables.
 */
#include "assetcheck/ManifestTables.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace mv::assetcheck {

namespace {

// Tab-separated fields; a field in double quotes has its "" unescaped.
std::vector<std::string> splitRow(const std::string& line) {
	std::vector<std::string> fields;
	std::stringstream in(line);
	std::string field;
	// Splits at tabs before looking at quotes, so a tab inside quotes still ends the field. An
	// empty field between two tabs is kept, but nothing is returned after a tab that ends the
	// line, which matters for the column counts in load.
	while (std::getline(in, field, '\t')) {
		if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
			std::string plain;
			// Walks between the outer quotes and skips the second quote of each pair: "a ""b"" c"
			// becomes a "b" c.
			for (size_t i = 1; i + 1 < field.size(); ++i) {
				plain += field[i];
				if (field[i] == '"' && field[i + 1] == '"') ++i;
			}
			field = plain;
		}
		fields.push_back(field);
	}
	return fields;
}

// False means only that the file did not open; an empty file gives true and no lines. Blank lines
// are dropped, so the line numbers in load's messages count the lines that remain. The '\r' is cut
// so that tables with Windows line ends read the same.
bool readLines(const std::string& path, std::vector<std::string>& lines) {
	std::ifstream in(path);
	if (!in) return false;
	std::string line;
	while (std::getline(in, line)) {
		if (!line.empty() && line.back() == '\r') line.pop_back();
		if (!line.empty()) lines.push_back(line);
	}
	return true;
}

bool startsWith(const std::string& text, const std::string& prefix) {
	return text.compare(0, prefix.size(), prefix) == 0;
}

bool contains(const std::string& text, const std::string& part) {
	return text.find(part) != std::string::npos;
}

size_t placeholdersIn(const std::string& pattern) {
	size_t n = 0;
	for (size_t at = pattern.find("%d"); at != std::string::npos; at = pattern.find("%d", at + 2))
		++n;
	return n;
}

// Both ends are included; a range whose start is above its end adds nothing.
void addRange(Allowed& out, int from, int to) {
	for (int v = from; v <= to; ++v)
		out.values.insert(v);
}

// "0..5", "7", or "0..NAME" (no upper bound given: any).
void addItem(Allowed& out, const std::string& item) {
	const size_t dots = item.find("..");
	if (dots == std::string::npos) {
		// A single number: reading starts at the first digit, and text without digits sets no
		// limit.
		size_t at = item.find_first_of("0123456789");
		if (at == std::string::npos) {
			out.any = true;
			return;
		}
		out.values.insert(std::stoi(item.substr(at)));
		return;
	}
	size_t left = dots;
	while (left > 0 && std::isdigit(static_cast<unsigned char>(item[left - 1])))
		--left;
	size_t right = dots + 2;
	while (right < item.size() && std::isdigit(static_cast<unsigned char>(item[right])))
		++right;
	// A side without digits has no usable bound, so "0..NAME" allows any number instead of
	// guessing an end.
	if (left == dots || right == dots + 2) {
		out.any = true;
		return;
	}
	addRange(out, std::stoi(item.substr(left, dots - left)), std::stoi(item.substr(dots + 2, right - dots - 2)));
}

// One placeholder's text: "=type 0..5", "=pack+1 1..6", " in {0, 4..16}", "=1".
// Only the first range counts; what follows in brackets is commentary.
Allowed parseOne(const std::string& text) {
	Allowed out;
	// Three shapes are tried in order: a list in braces, a range with "..", then a single value
	// after '='. Braces come first because their items may themselves hold ranges: " in {0,
	// 4..16}" gives 0 and 4 to 16.
	const size_t open = text.find('{'), close = text.find('}');
	if (open != std::string::npos && close != std::string::npos && close > open) {
		std::stringstream items(text.substr(open + 1, close - open - 1));
		std::string one;
		while (std::getline(items, one, ','))
			addItem(out, one);
		return out;
	}
	const size_t paren = text.find('(');
	// Cut before the search for "..", so that a range inside the brackets is not taken for the
	// value: "=1 (2..3)" gives 1.
	const std::string head = paren == std::string::npos ? text : text.substr(0, paren);
	const size_t dots = head.find("..");
	if (dots != std::string::npos) {
		// Only the digits around the first "..": "pack+1 1..6" is 1..6.
		size_t left = dots;
		while (left > 0 && std::isdigit(static_cast<unsigned char>(head[left - 1])))
			--left;
		size_t right = dots + 2;
		while (right < head.size() && std::isalnum(static_cast<unsigned char>(head[right])))
			++right;
		addItem(out, head.substr(left, right - left));
		return out;
	}
	const size_t eq = head.find('=');
	addItem(out, eq == std::string::npos ? head : head.substr(eq + 1));
	return out;
}

// Whether name[ni..] fits pattern[pi..], placeholder k onwards.
bool matchFrom(const FrameRow& row, size_t pi, const std::string& name, size_t ni, size_t k) {
	// Backtracks over how many digits each "%d" takes, shortest first, because the digits that
	// follow may belong to the pattern. For "%d0" and the name "100", taking 1 leaves "00", which
	// is too long; taking 10 leaves "0", which fits.
	const std::string& pattern = row.pattern;
	while (pi < pattern.size()) {
		if (pattern.compare(pi, 2, "%d") == 0) {
			// Nine digits at most, so that std::stoi stays within a 32-bit int.
			for (size_t len = 1; ni + len <= name.size() && len <= 9; ++len) {
				if (!std::isdigit(static_cast<unsigned char>(name[ni + len - 1]))) break;
				if (len > 1 && name[ni] == '0') break;  // printf writes no leading zeros
				const int value = std::stoi(name.substr(ni, len));
				// Goes on to a longer number instead of giving up: with 10..12 allowed, the name
				// "11" is refused at 1 and accepted at 11. A placeholder beyond the list of
				// numbers is not limited.
				if (k < row.numbers.size() && !row.numbers[k].allows(value)) continue;
				if (matchFrom(row, pi + 2, name, ni + len, k + 1)) return true;
			}
			// The recursive call has already tried the rest of the pattern for each length, so
			// nothing is left to compare here.
			return false;
		}
		if (ni >= name.size() || name[ni] != pattern[pi]) return false;
		++pi;
		++ni;
	}
	// The pattern is used up; text left over in the name means no match.
	return ni == name.size();
}

// Brings a container name to the form that TextureSets uses: "scene/base.plist" becomes
// "scene/base".
std::string withoutExtension(const std::string& path) {
	const size_t dot = path.rfind('.');
	return dot == std::string::npos ? path : path.substr(0, dot);
}

void classify(FrameRow& row) {
	// A known container settles the matter and the note is not read. It may list several, split at
	// '|', and each of them must hold the frame.
	if (row.container != "?") {
		row.home = Home::Containers;
		std::stringstream in(row.container);
		std::string part;
		while (std::getline(in, part, '|'))
			row.containers.push_back(withoutExtension(part));
		return;
	}
	const std::string& note = row.note;
	const size_t hero = note.find("hero ");
	// Looks for a note such as "hero 3 (collision", with one digit right after "hero " and the
	// bracket close behind it. The length test must come first: it keeps substr and the index
	// within the note. This case precedes the play set, so a note fitting both is tied to its
	// hero.
	if (hero != std::string::npos && hero + 6 < note.size() && contains(note.substr(hero + 6, 12), "(collision") &&
	    std::isdigit(static_cast<unsigned char>(note[hero + 5]))) {
		row.home = Home::Hero;
		row.hero = note[hero + 5] - '0';
	} else if (startsWith(note, "play set") || contains(note, "(play set)")) {
		row.home = Home::Play;
	} else if (startsWith(note, "loading scene") || contains(note, "always-loaded")) {
		// The loading scene runs with only the never-released atlases surely registered.
		row.home = Home::Always;
	} else if (contains(note, "menu set") || startsWith(note, "home scene") || startsWith(note, "main scene") ||
	           startsWith(note, "main-scene")) {
		row.home = Home::Menu;
	} else {
		// A note that names no screen: any atlas the game loads will do.
		row.home = Home::Any;
	}
}

}  // namespace

// Pairs the placeholders by position: "%d=type 0..5, %d=1" gives 0 to 5 for the first and 1 for
// the second. The result has exactly as many entries as asked for: surplus ones are ignored and
// absent ones allow any number.
std::vector<Allowed> parseExpansion(const std::string& expansion, size_t placeholders) {
	std::vector<Allowed> out;
	for (size_t at = expansion.find("%d"); at != std::string::npos && out.size() < placeholders;) {
		const size_t next = expansion.find("%d", at + 2);
		out.push_back(
		    parseOne(expansion.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2)));
		at = next;
	}
	while (out.size() < placeholders)
		out.push_back(Allowed{true, {}});
	return out;
}

bool FrameRow::matches(const std::string& name) const {
	return matchFrom(*this, 0, name, 0, 0);
}

std::vector<std::string> FileRow::paths() const {
	if (startsWith(kind, "system font")) return {};
	const size_t at = pattern.find("%d");
	if (at == std::string::npos) return {pattern};
	// Asking for one placeholder guarantees one entry, so front() is valid. The numbers are
	// written into the first "%d" only: "a%d.png" with "%d=1..3" gives a1.png, a2.png and a3.png.
	const Allowed numbers = parseExpansion(expansion, 1).front();
	std::vector<std::string> out;
	for (int v : numbers.values)
		out.push_back(pattern.substr(0, at) + std::to_string(v) + pattern.substr(at + 2));
	return out;
}

// Stops at the first problem and returns what was read so far with error set, so callers must look
// at error before using the rows.
Manifest Manifest::load(const std::string& dataDir) {
	Manifest m;
	std::vector<std::string> frames, names, files;
	if (!readLines(dataDir + "/frames.tsv", frames) || !readLines(dataDir + "/frames_expanded.txt", names) ||
	    !readLines(dataDir + "/files.tsv", files)) {
		m.error = "cannot read the tables in " + dataDir;
		return m;
	}
	for (size_t i = 1; i < frames.size(); ++i) {  // the first line names the columns
		const std::vector<std::string> f = splitRow(frames[i]);
		if (f.size() != 5) {
			m.error = "frames.tsv line " + std::to_string(i + 1) + " has " + std::to_string(f.size()) + " columns";
			return m;
		}
		// The fourth column must start with a number, since std::stoi throws on other text instead
		// of setting error.
		FrameRow row{f[0], f[1], f[2], std::stoi(f[3]), f[4], {}, Home::Any, 0, {}};
		// One set for each "%d" of the pattern, in order, which is how matchFrom looks them up.
		row.numbers = parseExpansion(row.expansion, placeholdersIn(row.pattern));
		classify(row);
		m.frames.push_back(std::move(row));
	}
	m.frameNames = std::move(names);
	for (size_t i = 1; i < files.size(); ++i) {
		const std::vector<std::string> f = splitRow(files[i]);
		if (f.size() != 4) {
			m.error = "files.tsv line " + std::to_string(i + 1) + " has " + std::to_string(f.size()) + " columns";
			return m;
		}
		m.files.push_back(FileRow{f[0], f[1], f[2], f[3]});
	}
	return m;
}

// Stems without extension, as in all these lists: the callers add ".plist", and the stems must
// equal those that classify cuts from the container column.
const std::vector<std::string>& TextureSets::always() {
	static const std::vector<std::string> atlases = {"scene/base", "scene/base1", "loading"};
	return atlases;
}

const std::vector<std::string>& TextureSets::menu() {
	static const std::vector<std::string> atlases = {"scene/bg", "scene/homeBg", "scene/main", "scene/home", "herobig0",
	                                                 "herobig1", "herobig2",     "herobig3",   "herobig4"};
	return atlases;
}

const std::vector<std::string>& TextureSets::playShared() {
	static const std::vector<std::string> atlases = {"gamescene0",   "gamesceneui",  "ninjatail", "combo1",
	                                                 "backgroundb0", "backgroundb1", "effect0",   "scene/end"};
	return atlases;
}

std::string TextureSets::heroAtlas(int hero) {
	return "ninja" + std::to_string(hero);
}

// Atlases outside the always, menu and play sets. A frame found only here passes when its row
// names the atlas as container or names no screen.
const std::vector<std::string>& TextureSets::others() {
	static const std::vector<std::string> atlases = {"tutorial",       "scene/firstBuy", "face_1Project0",
	                                                 "face_2Project0", "face_3Project0", "face_4Project0",
	                                                 "face_5Project0"};
	return atlases;
}

// Builds a new list on each call, starting from a copy of always(), so the static lists stay as
// they are. An atlas absent from it is neither loaded nor read by the checks.
std::vector<std::string> TextureSets::all() {
	std::vector<std::string> out = always();
	out.insert(out.end(), menu().begin(), menu().end());
	out.insert(out.end(), playShared().begin(), playShared().end());
	for (int hero = 1; hero <= 5; ++hero)
		out.push_back(heroAtlas(hero));
	out.insert(out.end(), others().begin(), others().end());
	return out;
}

}  // namespace mv::assetcheck
