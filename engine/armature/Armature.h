// Armature: a skeletal animation node. It shows one armature file of ours
// (ArmatureData) as one sprite per slot, each placed on its bone, and plays
// a named movement by interpolating the keyed bone offsets, scales, slot
// opacities and frames every frame.
//
// Loading. create(name) reads "<name>.json" from the assets and registers
// the atlas the file names (relative to the file's folder) with the frame
// cache; frames the slots and keys name are looked up once, there. A missing
// or malformed file, an atlas that does not load or a name that does not
// match the file's is logged ("armature") and gives null: the caller shows
// nothing. A frame the atlas lacks is a recorded miss and that slot draws
// nothing while it should show it.
//
// Pose. A bone's transform to its parent bone is translate(x + dx, y + dy) *
// rotate(rotation + drotation) * scale(sx, sy): setup values from the file,
// offsets and scales interpolated linearly between the keys around the
// movement's time (held before the first key and after the last). A slot
// shows the frame of the last key at or before that time and fades by the
// interpolated opacity; bones without a track rest at their setup, their
// slots on their setup frame at full opacity. The root bones hang on this
// node's own origin, so the node's position is the armature's origin.
//
// Time. play() shows the movement's first pose at once; the movement then
// advances by each frame's time from the next frame on (a per-frame update
// registered when the armature is made, paused and resumed with the node).
// A looping movement wraps around its duration; one that does not loop holds
// its last pose and reports it has ended. Steady play allocates nothing.
//
// Opacity cascades to the slots. Frame-loop thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "armature/ArmatureData.h"
#include "base/Geometry.h"
#include "base/Ref.h"
#include "node/Node.h"

namespace mv {

class Sprite;
class SpriteFrame;

class Armature : public Node {
public:
	// The local pose of one bone: setup plus the movement's offsets.
	struct BonePose {
		float x = 0.0f;
		float y = 0.0f;
		float rotation = 0.0f;
		float scaleX = 1.0f;
		float scaleY = 1.0f;
	};

	// --- Creation (autoreleased) ---

	// The armature called name from "<name>.json"; null (logged) on failure.
	static Armature* create(const std::string& name);
	// An armature over data whose atlas is registered already; null without data.
	static Armature* createWithData(std::shared_ptr<const ArmatureData> data);
	bool initWithData(std::shared_ptr<const ArmatureData> data);

	// Reads and checks an armature file; null (logged) when it is missing or
	// malformed. No atlas is touched.
	static std::shared_ptr<const ArmatureData> loadData(const std::string& file);

	// --- Movements ---

	// Starts the named movement from its beginning; an unknown name is logged
	// and changes nothing (false).
	bool play(std::string_view movement);
	// Whether the file has that movement.
	bool hasMovement(std::string_view movement) const;
	// The movement last started, or "" before the first.
	const std::string& getCurrentMovement() const;
	// Seconds into the current movement (wrapped for a looping one).
	float getCurrentTime() const { return m_time; }
	// A non-looping movement has reached its end (false while one plays or loops).
	bool isComplete() const { return m_complete; }

	// Moves the current movement on by dt seconds and poses the bones.
	void advance(float dt);
	void update(float dt) override;

	// --- Inspection ---

	const ArmatureData& getData() const { return *m_data; }
	// The named bone's local pose; the identity pose for an unknown name.
	BonePose getBonePose(std::string_view bone) const;
	// The named bone's transform to this node's space (identity for an unknown name).
	AffineTransform getBoneTransform(std::string_view bone) const;
	// The named slot's sprite, or null.
	Sprite* getSlotSprite(std::string_view slot) const;

	Armature();

protected:
	~Armature() override;

private:
	// Poses every bone and slot for the current movement at m_time.
	void applyPose();

	std::shared_ptr<const ArmatureData> m_data;
	std::vector<RefPtr<SpriteFrame>> m_frames;  // by ArmatureData::frames index
	std::vector<Sprite*> m_slots;               // children, by slot index
	std::vector<BonePose> m_poses;              // by bone, kept for their capacity
	std::vector<AffineTransform> m_world;       // by bone, to this node's space
	std::vector<float> m_slotOpacity;           // by slot, scratch of applyPose
	std::vector<int> m_slotFrame;               // by slot, scratch of applyPose
	int m_movement = -1;
	float m_time = 0.0f;
	bool m_complete = false;
};

}  // namespace mv
