/*
 * Turns the text of an armature file into an ArmatureData whose cross-references are already
 * resolved to indices. parse() checks the JSON and the file header, then reads bones, slots and
 * movements in that order, because slots and tracks look their bones up in the list built before
 * them. The readers share one FieldReader, which writes the first failure into the caller's error
 * string and turns later reads into no-ops. A failure anywhere discards the partly built data, so
 * the caller gets either a complete object or null with an error text.
 */
#include "armature/ArmatureData.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include <cjson/cJSON.h>

namespace mv {

namespace {

// Reads fields of one object; the first failure names the field and stops
// the rest (every later read answers false).
class FieldReader {
public:
	// Holds a reference to the caller's string, which must be empty at this point: an old message
	// in it would count as a failure and block the reads.
	explicit FieldReader(std::string& error) : m_error(error) {}

	bool ok() const { return m_error.empty(); }

	// Returns false so that a reader can report and leave in one statement. The message is never
	// empty, since ": " is part of it, and that is what lets ok() use the string as the failure
	// flag.
	bool fail(const std::string& where, const char* why) {
		if (m_error.empty()) m_error = where + ": " + why;
		return false;
	}

	const cJSON* field(const cJSON* object, const char* key, const std::string& where) {
		if (!ok()) return nullptr;
		const cJSON* v = cJSON_GetObjectItemCaseSensitive(object, key);
		if (!v) fail(where + "." + key, "missing");
		return v;
	}

	bool number(const cJSON* object, const char* key, const std::string& where, float& out) {
		const cJSON* v = field(object, key, where);
		if (!v) return false;
		if (!cJSON_IsNumber(v)) return fail(where + "." + key, "not a number");
		const double d = v->valuedouble;
		// Checked as a double, before the narrowing, so infinities, NaN and magnitudes above 1e7
		// never reach the float fields.
		if (!std::isfinite(d) || std::fabs(d) > 1e7) return fail(where + "." + key, "out of range");
		out = static_cast<float>(d);
		return true;
	}

	bool text(const cJSON* object, const char* key, const std::string& where, std::string& out) {
		const cJSON* v = field(object, key, where);
		if (!v) return false;
		if (!cJSON_IsString(v) || !v->valuestring) return fail(where + "." + key, "not a string");
		out = v->valuestring;
		return true;
	}

	bool flag(const cJSON* object, const char* key, const std::string& where, bool& out) {
		const cJSON* v = field(object, key, where);
		if (!v) return false;
		if (!cJSON_IsBool(v)) return fail(where + "." + key, "not true or false");
		out = cJSON_IsTrue(v);
		return true;
	}

	// The items of an array member, in order.
	bool list(const cJSON* object, const char* key, const std::string& where, std::vector<const cJSON*>& out) {
		out.clear();
		const cJSON* v = field(object, key, where);
		if (!v) return false;
		if (!cJSON_IsArray(v)) return fail(where + "." + key, "not a list");
		const cJSON* item = nullptr;
		// The pointers are borrowed from the parsed document and are valid only while it lives.
		cJSON_ArrayForEach(item, v) out.push_back(item);
		return true;
	}

private:
	std::string& m_error;
};

// Builds the path used in messages: at("bones", 2) gives "bones[2]". The buffer fits the longest
// 64-bit index: 20 digits, two brackets and the terminator make 23 bytes.
std::string at(const std::string& list, size_t i) {
	char index[24];
	std::snprintf(index, sizeof index, "[%zu]", i);
	return list + index;
}

// The frame's index in the table, added when new; "" is -1 (hidden).
int frameIndex(ArmatureData& data, const std::string& frame) {
	// Slots and keys share this table, so a frame named many times is stored once. With "a" and
	// "b" in it, "b" gives 1, while "c" is appended and gives 2.
	if (frame.empty()) return -1;
	for (size_t i = 0; i < data.frames.size(); ++i) {
		if (data.frames[i] == frame) return static_cast<int>(i);
	}
	data.frames.push_back(frame);
	return static_cast<int>(data.frames.size() - 1);
}

bool readBones(const cJSON* root, ArmatureData& data, FieldReader& r) {
	std::vector<const cJSON*> bones;
	if (!r.list(root, "bones", "armature", bones)) return false;
	if (bones.empty()) return r.fail("bones", "empty");
	for (size_t i = 0; i < bones.size(); ++i) {
		const cJSON* b = bones[i];
		const std::string where = at("bones", i);
		if (!cJSON_IsObject(b)) return r.fail(where, "not an object");
		ArmatureBone bone;
		std::string parent;
		if (!r.text(b, "name", where, bone.name) || !r.text(b, "parent", where, parent) ||
		    !r.number(b, "x", where, bone.x) || !r.number(b, "y", where, bone.y) ||
		    !r.number(b, "rotation", where, bone.rotation))
			return false;
		if (bone.name.empty()) return r.fail(where + ".name", "empty");
		// The bone being read is not in data.bones yet, so this finds only earlier ones.
		if (data.findBone(bone.name) >= 0) return r.fail(where + ".name", "repeated");
		// An empty parent name leaves bone.parent at its default. Any other must already be in the
		// list, which rules out cycles and a bone being its own parent, and keeps parents at lower
		// indices than their children.
		if (!parent.empty()) {
			bone.parent = data.findBone(parent);
			if (bone.parent < 0) return r.fail(where + ".parent", "not a bone listed before it");
		}
		data.bones.push_back(std::move(bone));
	}
	return true;
}

bool readSlots(const cJSON* root, ArmatureData& data, FieldReader& r) {
	std::vector<const cJSON*> slots;
	if (!r.list(root, "slots", "armature", slots)) return false;
	for (size_t i = 0; i < slots.size(); ++i) {
		const cJSON* s = slots[i];
		const std::string where = at("slots", i);
		if (!cJSON_IsObject(s)) return r.fail(where, "not an object");
		ArmatureSlot slot;
		std::string bone, frame;
		if (!r.text(s, "name", where, slot.name) || !r.text(s, "bone", where, bone) ||
		    !r.text(s, "frame", where, frame))
			return false;
		if (data.findSlot(slot.name) >= 0) return r.fail(where + ".name", "repeated");
		slot.bone = data.findBone(bone);
		if (slot.bone < 0) return r.fail(where + ".bone", "no such bone");
		slot.frame = frameIndex(data, frame);
		data.slots.push_back(std::move(slot));
	}
	return true;
}

bool readKeys(const cJSON* track, const std::string& where, float duration, ArmatureData& data, ArmatureTrack& out,
              FieldReader& r) {
	std::vector<const cJSON*> keys;
	if (!r.list(track, "keys", where, keys)) return false;
	if (keys.empty()) return r.fail(where + ".keys", "empty");
	for (size_t i = 0; i < keys.size(); ++i) {
		const cJSON* k = keys[i];
		// Nested paths add up to messages such as "movements[0].tracks[1].keys[2].time: outside
		// the movement".
		const std::string kw = at(where + ".keys", i);
		if (!cJSON_IsObject(k)) return r.fail(kw, "not an object");
		ArmatureKey key;
		std::string frame;
		if (!r.number(k, "time", kw, key.time) || !r.number(k, "x", kw, key.x) || !r.number(k, "y", kw, key.y) ||
		    !r.number(k, "rotation", kw, key.rotation) || !r.number(k, "scaleX", kw, key.scaleX) ||
		    !r.number(k, "scaleY", kw, key.scaleY) || !r.number(k, "opacity", kw, key.opacity) ||
		    !r.text(k, "frame", kw, frame))
			return false;
		// The small allowance accepts a last key that rounding put just past the end: with a
		// duration of 0.5, a time of 0.50005 passes. The time is stored as read, not clamped.
		if (key.time < 0.0f || key.time > duration + 1e-4f) return r.fail(kw + ".time", "outside the movement");
		// Keys must come in time order; two keys at the same time are accepted and keep their file
		// order.
		if (!out.keys.empty() && key.time < out.keys.back().time) return r.fail(kw + ".time", "before the key ahead");
		if (key.opacity < 0.0f || key.opacity > 1.0f) return r.fail(kw + ".opacity", "outside 0..1");
		key.frame = frameIndex(data, frame);
		out.keys.push_back(std::move(key));
	}
	return true;
}

bool readMovements(const cJSON* root, ArmatureData& data, FieldReader& r) {
	std::vector<const cJSON*> movements;
	if (!r.list(root, "movements", "armature", movements)) return false;
	for (size_t i = 0; i < movements.size(); ++i) {
		const cJSON* m = movements[i];
		const std::string where = at("movements", i);
		if (!cJSON_IsObject(m)) return r.fail(where, "not an object");
		ArmatureMovement movement;
		if (!r.text(m, "name", where, movement.name) || !r.number(m, "duration", where, movement.duration) ||
		    !r.flag(m, "loop", where, movement.loop))
			return false;
		if (movement.name.empty()) return r.fail(where + ".name", "empty");
		if (data.findMovement(movement.name) >= 0) return r.fail(where + ".name", "repeated");
		// Must precede the tracks, whose key times are checked against this duration.
		if (movement.duration <= 0.0f) return r.fail(where + ".duration", "not above 0");
		std::vector<const cJSON*> tracks;
		if (!r.list(m, "tracks", where, tracks)) return false;
		for (size_t t = 0; t < tracks.size(); ++t) {
			const cJSON* tr = tracks[t];
			const std::string tw = at(where + ".tracks", t);
			if (!cJSON_IsObject(tr)) return r.fail(tw, "not an object");
			std::string bone;
			if (!r.text(tr, "bone", tw, bone)) return false;
			ArmatureTrack track;
			track.bone = data.findBone(bone);
			if (track.bone < 0) return r.fail(tw + ".bone", "no such bone");
			// Within one movement a bone has at most one track; different movements may each
			// animate it.
			for (const ArmatureTrack& other : movement.tracks) {
				if (other.bone == track.bone) return r.fail(tw + ".bone", "animated twice");
			}
			if (!readKeys(tr, tw, movement.duration, data, track, r)) return false;
			movement.tracks.push_back(std::move(track));
		}
		data.movements.push_back(std::move(movement));
	}
	return true;
}

struct JsonDeleter {
	void operator()(cJSON* json) const { cJSON_Delete(json); }
};

// One JSON value with nothing but white space after it.
std::unique_ptr<cJSON, JsonDeleter> parseJson(std::string_view text, std::string& error) {
	const char* end = nullptr;
	// The false tells cJSON not to insist on a terminator after the value, as a string_view need
	// not have one. It reports where it stopped in end, and the loop below judges the rest.
	std::unique_ptr<cJSON, JsonDeleter> root(cJSON_ParseWithLengthOpts(text.data(), text.size(), &end, false));
	const size_t offset = end ? static_cast<size_t>(end - text.data()) : 0;
	if (!root) {
		error = "not JSON at byte " + std::to_string(offset);
		return nullptr;
	}
	// For "{} x" parsing stops at offset 2, the space is skipped and the x is reported at byte 3.
	for (size_t i = offset; i < text.size(); ++i) {
		const char c = text[i];
		if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
			error = "text after the value at byte " + std::to_string(i);
			return nullptr;
		}
	}
	return root;
}

}  // namespace

std::shared_ptr<const ArmatureData> ArmatureData::parse(std::string_view text, std::string& error) {
	// FieldReader takes any text here as an earlier failure, so a message left from a previous
	// call has to go first.
	error.clear();
	// Owns the JSON tree that the readers point into, so it has to last until the final read; the
	// strings are copied into the data.
	const auto doc = parseJson(text, error);
	if (!doc) return nullptr;
	const cJSON* root = doc.get();
	FieldReader r(error);
	if (!cJSON_IsObject(root)) {
		r.fail("armature", "not an object");
		return nullptr;
	}
	std::string format;
	float version = 0.0f;
	if (!r.text(root, "format", "armature", format) || !r.number(root, "version", "armature", version)) return nullptr;
	if (format != kFormat) {
		r.fail("armature.format", "not an armature file of ours");
		return nullptr;
	}
	if (version != static_cast<float>(kVersion)) {
		r.fail("armature.version", "unsupported");
		return nullptr;
	}
	auto data = std::make_shared<ArmatureData>();
	// The || chain stops at the first failure and fixes the order: bones, then slots, then
	// movements. It also numbers the frames, those of the slots before those that only keys name.
	if (!r.text(root, "armature", "armature", data->name) || !r.text(root, "atlas", "armature", data->atlas) ||
	    !readBones(root, *data, r) || !readSlots(root, *data, r) || !readMovements(root, *data, r))
		return nullptr;
	return data;
}

// A linear scan giving the index of the first match, or -1. During parsing it sees just the bones
// read so far, which the parent and duplicate checks rely on.
int ArmatureData::findBone(std::string_view boneName) const {
	for (size_t i = 0; i < bones.size(); ++i) {
		if (bones[i].name == boneName) return static_cast<int>(i);
	}
	return -1;
}

int ArmatureData::findSlot(std::string_view slotName) const {
	for (size_t i = 0; i < slots.size(); ++i) {
		if (slots[i].name == slotName) return static_cast<int>(i);
	}
	return -1;
}

int ArmatureData::findMovement(std::string_view movementName) const {
	for (size_t i = 0; i < movements.size(); ++i) {
		if (movements[i].name == movementName) return static_cast<int>(i);
	}
	return -1;
}

}  // namespace mv
