/*
 * Turns keyed bone data into sprites drawn under one node. Creation parses the file and registers
 * its atlas before initWithData, which takes the frames from the cache. play and advance change
 * only the movement, its time and the end flag, then call applyPose, which rebuilds the whole pose
 * from the setup values. The resulting bone matrices stay in m_world for the getters and are
 * handed to the slot sprites, which apply them when visited.
 */
#include "armature/Armature.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "base/Log.h"
#include "director/Director.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrame.h"
#include "sprite/SpriteFrameCache.h"

namespace mv {

namespace {

// A slot's sprite: centred on its bone, whose transform (which may shear
// under a parent's uneven scale) is applied on top of the armature's.
class SlotSprite final : public Sprite {
public:
	void setBoneTransform(const AffineTransform& bone) { m_bone = bone; }

	// The outer transform stands on the left of concat, as in applyPose's chain of bones. Passing
	// the matrix whole keeps any shear, which a position, rotation and scale could not express.
	void visit(Renderer& renderer, const AffineTransform& parent, uint8_t parentOpacity, Color3B parentColor) override {
		Sprite::visit(renderer, parent.concat(m_bone), parentOpacity, parentColor);
	}

private:
	AffineTransform m_bone;
};

// Scales first, then rotates, then translates. With rotation 90 and scaleX 2 the bone's x axis (a,
// b) becomes (0, -2), pointing down the screen.
AffineTransform boneToParent(const Armature::BonePose& p) {
	// Clockwise degrees on screen with y up: a mathematical turn by -rotation.
	const float radians = -degreesToRadians(p.rotation);
	const float cs = std::cos(radians);
	const float sn = std::sin(radians);
	AffineTransform t;
	t.a = cs * p.scaleX;
	t.b = sn * p.scaleX;
	t.c = -sn * p.scaleY;
	t.d = cs * p.scaleY;
	t.tx = p.x;
	t.ty = p.y;
	return t;
}

float lerp(float a, float b, float f) {
	return a + (b - a) * f;
}

// Keeps the slash, so "ui/hero.json" gives "ui/" and the atlas name can be appended directly. A
// file without a folder gives "".
std::string folderOf(const std::string& file) {
	const size_t slash = file.rfind('/');
	return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

}  // namespace

Armature::Armature() = default;
Armature::~Armature() = default;

// --- Creation ---

std::shared_ptr<const ArmatureData> Armature::loadData(const std::string& file) {
	const std::optional<std::string> text = Director::getInstance().getFileUtils().readText(file);
	if (!text) {
		Log::warn("armature", "no armature file %s", Log::printable(file).c_str());
		return nullptr;
	}
	std::string error;
	std::shared_ptr<const ArmatureData> data = ArmatureData::parse(*text, error);
	if (!data) {
		Log::warn("armature", "%s is malformed: %s", Log::printable(file).c_str(), Log::printable(error).c_str());
	}
	return data;
}

Armature* Armature::create(const std::string& name) {
	const std::string file = name + ".json";
	std::shared_ptr<const ArmatureData> data = loadData(file);
	if (!data) return nullptr;
	// The whole argument is compared, folder included: create("ui/hero") needs a file that calls
	// itself "ui/hero".
	if (data->name != name) {
		Log::warn("armature", "%s holds the armature %s, not %s", Log::printable(file).c_str(),
		          Log::printable(data->name).c_str(), Log::printable(name).c_str());
		return nullptr;
	}
	const std::string atlas = folderOf(file) + data->atlas;
	if (!Director::getInstance().getSpriteFrameCache().addSpriteFramesWithFile(atlas)) {
		Log::warn("armature", "the atlas %s of %s does not load", Log::printable(atlas).c_str(),
		          Log::printable(name).c_str());
		return nullptr;
	}
	return createWithData(std::move(data));
}

Armature* Armature::createWithData(std::shared_ptr<const ArmatureData> data) {
	return createAutoreleasedWith<Armature>(&Armature::initWithData, std::move(data));
}

bool Armature::initWithData(std::shared_ptr<const ArmatureData> data) {
	// The other methods use m_data without a check, so null data has to be refused here.
	if (!data || !Node::init()) return false;
	m_data = std::move(data);
	SpriteFrameCache& cache = Director::getInstance().getSpriteFrameCache();
	m_frames.reserve(m_data->frames.size());
	// Every name gets an entry, found or not, so the frame indices in slots and keys match
	// positions in m_frames.
	for (const std::string& name : m_data->frames)
		m_frames.emplace_back(cache.loadFrame(name));

	m_slots.reserve(m_data->slots.size());
	for (size_t i = 0; i < m_data->slots.size(); ++i) {
		SlotSprite* sprite = createAutoreleased<SlotSprite>();
		if (!sprite) return false;
		// m_slots keeps plain pointers and relies on the child list to keep the sprites alive, so
		// a slot sprite must not be removed from this node.
		addChild(sprite, static_cast<int>(i));
		m_slots.push_back(sprite);
	}
	// applyPose writes to these arrays by index and never grows them, so they must have their full
	// size before its first call below. With no movement chosen yet, that call shows the setup
	// pose.
	m_poses.resize(m_data->bones.size());
	m_world.resize(m_data->bones.size());
	m_slotOpacity.resize(m_data->slots.size());
	m_slotFrame.resize(m_data->slots.size());
	setCascadeOpacityEnabled(true);
	setCascadeColorEnabled(true);
	applyPose();
	scheduleUpdate();
	return true;
}

// --- Movements ---

bool Armature::play(std::string_view movement) {
	const int index = m_data->findMovement(movement);
	if (index < 0) {
		Log::warn("armature", "%s has no movement %s", Log::printable(m_data->name).c_str(),
		          Log::printable(movement).c_str());
		return false;
	}
	// All three fields are set before applyPose, which reads the movement and time. Playing the
	// current movement again restarts it, also after it has ended.
	m_movement = index;
	m_time = 0.0f;
	m_complete = false;
	applyPose();
	return true;
}

bool Armature::hasMovement(std::string_view movement) const {
	return m_data->findMovement(movement) >= 0;
}

const std::string& Armature::getCurrentMovement() const {
	// Static because the function returns a reference, which must outlive the call.
	static const std::string kNone;
	return m_movement < 0 ? kNone : m_data->movements[static_cast<size_t>(m_movement)].name;
}

void Armature::advance(float dt) {
	// Written as !(dt > 0) so that a NaN step is dropped too, instead of spoiling m_time for good.
	if (m_movement < 0 || m_complete || !(dt > 0.0f)) return;
	const ArmatureMovement& m = m_data->movements[static_cast<size_t>(m_movement)];
	m_time += dt;
	if (m_time >= m.duration) {
		if (m.loop) {
			// fmod also covers a step longer than the movement: with duration 1, a time of 3.2
			// becomes 0.2. parse only accepts durations above 0, which this division needs.
			m_time = std::fmod(m_time, m.duration);
		} else {
			m_time = m.duration;
			m_complete = true;
		}
	}
	applyPose();
}

void Armature::update(float dt) {
	advance(dt);
}

void Armature::applyPose() {
	const ArmatureData& d = *m_data;
	for (size_t b = 0; b < d.bones.size(); ++b) {
		const ArmatureBone& bone = d.bones[b];
		// Starting from setup on each call matters because tracks add their offsets below;
		// otherwise the offsets would pile up frame after frame.
		m_poses[b] = BonePose{bone.x, bone.y, bone.rotation, 1.0f, 1.0f};
	}
	for (size_t s = 0; s < d.slots.size(); ++s) {
		m_slotFrame[s] = d.slots[s].frame;
		m_slotOpacity[s] = 1.0f;
	}

	if (m_movement >= 0) {
		for (const ArmatureTrack& track : d.movements[static_cast<size_t>(m_movement)].tracks) {
			const std::vector<ArmatureKey>& keys = track.keys;
			// The last key at or before the time, and the one after it.
			size_t k = 0;
			// For keys at 0, 0.5 and 1 and a time of 0.7, k stops at 1 and f is 0.4. Of two keys
			// with the same time the later one wins, which gives an instant jump.
			while (k + 1 < keys.size() && keys[k + 1].time <= m_time)
				++k;
			const ArmatureKey& from = keys[k];
			const ArmatureKey& to = k + 1 < keys.size() ? keys[k + 1] : from;
			const float span = to.time - from.time;
			// A zero span, as after the last key, gives f = 0 and avoids dividing by zero. Before
			// the first key the clamp holds that key.
			const float f = span > 0.0f ? std::clamp((m_time - from.time) / span, 0.0f, 1.0f) : 0.0f;

			BonePose& pose = m_poses[static_cast<size_t>(track.bone)];
			pose.x += lerp(from.x, to.x, f);
			pose.y += lerp(from.y, to.y, f);
			// Angles are interpolated as plain numbers, not by the shortest turn: from 350 to 10
			// the halfway value is 180. Scales below replace the setup value of 1 rather than add
			// to it.
			pose.rotation += lerp(from.rotation, to.rotation, f);
			pose.scaleX = lerp(from.scaleX, to.scaleX, f);
			pose.scaleY = lerp(from.scaleY, to.scaleY, f);
			const float opacity = lerp(from.opacity, to.opacity, f);
			// A track drives every slot on its bone alike. Frames cannot be blended, so the
			// earlier key's frame stays until the next key is reached.
			for (size_t s = 0; s < d.slots.size(); ++s) {
				if (d.slots[s].bone != track.bone) continue;
				m_slotFrame[s] = from.frame;
				m_slotOpacity[s] = opacity;
			}
		}
	}

	// One pass is enough because parse only accepts a parent listed before its child, so the
	// parent's matrix is already up to date here.
	for (size_t b = 0; b < d.bones.size(); ++b) {
		const AffineTransform local = boneToParent(m_poses[b]);
		const int parent = d.bones[b].parent;
		m_world[b] = parent >= 0 ? m_world[static_cast<size_t>(parent)].concat(local) : local;
	}

	for (size_t s = 0; s < d.slots.size(); ++s) {
		auto* sprite = static_cast<SlotSprite*>(m_slots[s]);
		const int frameIndex = m_slotFrame[s];
		// Both a frame index of -1 and a frame that was not found end up as null, and the slot is
		// hidden.
		SpriteFrame* frame = frameIndex >= 0 ? m_frames[static_cast<size_t>(frameIndex)].get() : nullptr;
		sprite->setVisible(frame != nullptr);
		if (frame && !sprite->isFrameDisplayed(frame)) sprite->setDisplayFrame(frame);
		// The clamp keeps the value within what uint8_t can hold; an opacity of 0.5 gives 127.5,
		// which lround takes to 128.
		sprite->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(m_slotOpacity[s], 0.0f, 1.0f) * 255.0f)));
		sprite->setBoneTransform(m_world[static_cast<size_t>(d.slots[s].bone)]);
	}
}

// --- Inspection ---

Armature::BonePose Armature::getBonePose(std::string_view bone) const {
	// Gives the pose as of the last applyPose.
	const int index = m_data->findBone(bone);
	return index < 0 ? BonePose{} : m_poses[static_cast<size_t>(index)];
}

AffineTransform Armature::getBoneTransform(std::string_view bone) const {
	const int index = m_data->findBone(bone);
	return index < 0 ? AffineTransform::identity() : m_world[static_cast<size_t>(index)];
}

Sprite* Armature::getSlotSprite(std::string_view slot) const {
	const int index = m_data->findSlot(slot);
	return index < 0 ? nullptr : m_slots[static_cast<size_t>(index)];
}

}  // namespace mv
