// ArmatureData: one armature file of ours, read and checked: its bones,
// slots and movements, with every name already turned into an index.
//
// The file ("moonvault-armature", version 1; the asset generator writes it)
// is a JSON object:
//   "armature"  the armature's name;  "atlas"  the frame list its slots draw
//               from, relative to the file's folder;
//   "bones"     [{"name", "parent" ("" for a root), "x", "y", "rotation"}],
//               parents listed before their children;
//   "slots"     [{"name", "bone", "frame" ("" starts hidden)}], back to front;
//   "movements" [{"name", "duration" (s, > 0), "loop", "tracks": [{"bone",
//               "keys": [{"time", "x", "y", "rotation", "scaleX", "scaleY",
//               "opacity", "frame"}]}]}].
// Points with y up, degrees clockwise, seconds. Every field must be present
// with the right kind; keys run in time order within 0..duration; names are
// unique within their list, and a movement animates a bone at most once.
// Anything else is malformed: parse() fails and says why.
//
// A plain value, shared read-only between the armatures built from it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

struct ArmatureBone {
	std::string name;
	int parent = -1;  // index of an earlier bone, or -1
	float x = 0.0f;
	float y = 0.0f;
	float rotation = 0.0f;
};

struct ArmatureSlot {
	std::string name;
	int bone = 0;
	int frame = -1;  // index into ArmatureData::frames, or -1 (hidden)
};

// A key of a track: offsets added to the bone's setup, scales multiplying
// it, the opacity of the bone's slots (0..1) and their frame from this key on.
struct ArmatureKey {
	float time = 0.0f;
	float x = 0.0f;
	float y = 0.0f;
	float rotation = 0.0f;
	float scaleX = 1.0f;
	float scaleY = 1.0f;
	float opacity = 1.0f;
	int frame = -1;  // index into ArmatureData::frames, or -1 (hidden)
};

struct ArmatureTrack {
	int bone = 0;
	std::vector<ArmatureKey> keys;  // at least one, in time order
};

struct ArmatureMovement {
	std::string name;
	float duration = 0.0f;
	bool loop = false;
	std::vector<ArmatureTrack> tracks;
};

class ArmatureData {
public:
	static constexpr const char* kFormat = "moonvault-armature";
	static constexpr int kVersion = 1;

	// Reads the file's text; null when it is malformed, with the reason in error.
	static std::shared_ptr<const ArmatureData> parse(std::string_view text, std::string& error);

	std::string name;
	std::string atlas;
	std::vector<ArmatureBone> bones;
	std::vector<ArmatureSlot> slots;
	std::vector<ArmatureMovement> movements;
	// Every distinct frame name the slots and keys show.
	std::vector<std::string> frames;

	// Index of the named bone, slot or movement, or -1.
	int findBone(std::string_view boneName) const;
	int findSlot(std::string_view slotName) const;
	int findMovement(std::string_view movementName) const;
};

}  // namespace mv
