// SocialJson: the checks every social JSON text from the host goes through
// before any manager changes: parsing with cJSON into an owned document,
// bounds on the text and on arrays, typed field reads that tell a missing
// field from one of the wrong kind, and the rules for what comes from the
// network: ids, names and picture URLs.
//
// Ids (friend and request ids) are 1..kMaxIdLength bytes of letters, digits,
// '_' and '-', so an id can never carry a control character, a path
// separator or a dot, and "fbg_" + id is always a key of its own. Names are
// cut to kMaxNameLength bytes with control characters turned into spaces.
// A picture URL is kept only when it is at most kMaxUrlLength bytes with no
// control character or space; its scheme is kept as given.
//
// Plain functions and a move-only document; any thread.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <cjson/cJSON.h>

namespace SocialJson {

constexpr size_t kMaxTextBytes = size_t{2} << 20;
constexpr int kMaxItems = 5000;
constexpr size_t kMaxIdLength = 64;
constexpr size_t kMaxNameLength = 128;
constexpr size_t kMaxUrlLength = 2048;

struct Deleter {
	void operator()(cJSON* json) const { cJSON_Delete(json); }
};
using Doc = std::unique_ptr<cJSON, Deleter>;

// Parses text as one JSON value; null when too long or malformed.
Doc parse(std::string_view text);
// Parses text as an array of at most kMaxItems items. On failure returns
// null and puts the reason into why.
Doc parseArray(std::string_view text, std::string& why);

// --- Fields of an object ---

// How a field read went.
enum class Field { Missing, Ok, WrongType };

Field readString(const cJSON* object, const char* key, std::string& out);
// A JSON number that fits an int (fractions drop); a number as a string is
// the wrong type.
Field readInt(const cJSON* object, const char* key, int& out);
Field readBool(const cJSON* object, const char* key, bool& out);
// The member when it is an object.
Field readObject(const cJSON* object, const char* key, const cJSON*& out);

// --- Network texts ---

bool isSafeId(std::string_view id);
std::string cleanName(std::string_view name);
bool isUsableUrl(std::string_view url);

// A picture record ("picture" / "data"): kept only when it is not a
// silhouette, both sizes are above 0 and the URL is usable.
struct Picture {
	std::string url;  // empty: no picture
	int width = 0;
	int height = 0;
};
// Reads element's "picture" / "data" into out. False when the record is
// there but of the wrong shape.
bool readPicture(const cJSON* element, Picture& out);

}  // namespace SocialJson
