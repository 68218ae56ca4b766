/*
 * Parses the host's JSON into a document that frees itself, and reads typed values out of it. The
 * field readers write to their output only on Ok, so a default set by the caller survives a
 * missing or wrong field. readPicture() is built from these readers and the URL test. Nothing is
 * shared between calls, but a pointer from readObject() lives only as long as its document.
 */
#include "services/SocialJson.h"

#include <climits>
#include <cmath>

namespace SocialJson {

Doc parse(std::string_view text) {
	if (text.size() > kMaxTextBytes) return nullptr;
	return Doc(cJSON_ParseWithLength(text.data(), text.size()));
}

Doc parseArray(std::string_view text, std::string& why) {
	// parse() makes the same test but returns a bare null, which would be reported here as "not
	// JSON".
	if (text.size() > kMaxTextBytes) {
		why = "text of " + std::to_string(text.size()) + " bytes is too long";
		return nullptr;
	}
	Doc doc = parse(text);
	if (!doc) {
		why = "not JSON";
		return nullptr;
	}
	if (!cJSON_IsArray(doc.get())) {
		why = "not an array";
		return nullptr;
	}
	// Exactly kMaxItems still passes; one more refuses the whole array instead of cutting it.
	if (cJSON_GetArraySize(doc.get()) > kMaxItems) {
		why = "more than " + std::to_string(kMaxItems) + " items";
		return nullptr;
	}
	return doc;
}

Field readString(const cJSON* object, const char* key, std::string& out) {
	const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
	// An explicit JSON null counts as a missing field, here and in the other readers.
	if (!item || cJSON_IsNull(item)) return Field::Missing;
	if (!cJSON_IsString(item) || !item->valuestring) return Field::WrongType;
	out = item->valuestring;
	return Field::Ok;
}

Field readInt(const cJSON* object, const char* key, int& out) {
	const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
	if (!item || cJSON_IsNull(item)) return Field::Missing;
	if (!cJSON_IsNumber(item)) return Field::WrongType;
	const double v = item->valuedouble;
	// The range is tested before the cast, because casting a double that does not fit an int is
	// undefined. 3.9 becomes 3 and -3.9 becomes -3.
	if (!std::isfinite(v) || v < static_cast<double>(INT_MIN) || v > static_cast<double>(INT_MAX))
		return Field::WrongType;
	out = static_cast<int>(v);
	return Field::Ok;
}

Field readBool(const cJSON* object, const char* key, bool& out) {
	const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
	if (!item || cJSON_IsNull(item)) return Field::Missing;
	if (!cJSON_IsBool(item)) return Field::WrongType;
	out = cJSON_IsTrue(item);
	return Field::Ok;
}

Field readObject(const cJSON* object, const char* key, const cJSON*& out) {
	const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
	if (!item || cJSON_IsNull(item)) return Field::Missing;
	if (!cJSON_IsObject(item)) return Field::WrongType;
	out = item;
	return Field::Ok;
}

bool isSafeId(std::string_view id) {
	if (id.empty() || id.size() > kMaxIdLength) return false;
	for (char c : id) {
		// Plain ASCII ranges, so the answer does not depend on the locale as isalnum() would.
		const bool ok =
		    (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
		if (!ok) return false;
	}
	return true;
}

std::string cleanName(std::string_view name) {
	std::string out(name.substr(0, kMaxNameLength));
	// Do not leave half a UTF-8 character at the cut.
	if (name.size() > kMaxNameLength) {
		size_t end = out.size();
		// Steps back over continuation bytes (10xxxxxx), then drops the lead byte before them. A
		// two-byte character in the last two places goes as a whole, leaving 126 of 128 bytes.
		while (end > 0 && (static_cast<unsigned char>(out[end - 1]) & 0xC0) == 0x80)
			--end;
		if (end > 0 && (static_cast<unsigned char>(out[end - 1]) & 0x80)) --end;
		out.resize(end);
	}
	for (char& c : out) {
		// Without the unsigned cast, UTF-8 bytes from 0x80 up could be negative and count as
		// control characters.
		const auto u = static_cast<unsigned char>(c);
		if (u < 0x20 || u == 0x7f) c = ' ';
	}
	return out;
}

bool isUsableUrl(std::string_view url) {
	if (url.empty() || url.size() > kMaxUrlLength) return false;
	for (char c : url) {
		const auto u = static_cast<unsigned char>(c);
		if (u <= 0x20 || u == 0x7f) return false;
	}
	return true;
}

bool readPicture(const cJSON* element, Picture& out) {
	out = Picture{};
	const cJSON* picture = nullptr;
	Field f = readObject(element, "picture", picture);
	if (f == Field::Missing) return true;
	if (f == Field::WrongType) return false;
	const cJSON* data = nullptr;
	f = readObject(picture, "data", data);
	if (f == Field::Missing) return true;
	if (f == Field::WrongType) return false;

	// Starts as true, so a record that lacks the flag is taken as a silhouette and gives no
	// picture.
	bool silhouette = true;
	int width = 0;
	int height = 0;
	std::string url;
	if (readBool(data, "is_silhouette", silhouette) == Field::WrongType) return false;
	if (readInt(data, "width", width) == Field::WrongType) return false;
	if (readInt(data, "height", height) == Field::WrongType) return false;
	if (readString(data, "url", url) == Field::WrongType) return false;
	// Having no picture to keep is a normal result: true with out left empty. False is kept for
	// wrong types.
	if (silhouette || width <= 0 || height <= 0 || !isUsableUrl(url)) return true;
	out.url = std::move(url);
	out.width = width;
	out.height = height;
	return true;
}

}  // namespace SocialJson
