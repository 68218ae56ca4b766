// ParticleSystem: an emitter of short-lived textured squares (sparks, smoke,
// dust), drawn as one quad per live particle in one draw call.
//
// The effect comes from an effect file (format in ParticleConfig.h) or is
// built in code from the defaults with the setters. Particles are emitted at
// the node's origin (its position in the parent), and live in world space
// (free) or in the node's space (relative). Free particles use world axes for
// their direction, gravity and size, whatever the emitter's rotation or scale.
//
// Running: on entering the running scene the system schedules its update;
// update(dt) may also be called directly (tests, previews). Each update first
// emits what the rate owes (particles emitted in a frame already live that
// frame's dt), then ages and moves every particle; a particle at the end of
// its life is gone. The pool is sized when the system is made, so a running
// system never allocates.
//
// Randomness: each system has its own generator, seeded at creation from
// Random::shared() (a play replays from the game's seed); setSeed restarts it
// with a fixed seed. The same seed, settings and frame times give the same
// particles.
//
// Frame-loop thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Random.h"
#include "base/Ref.h"
#include "node/Node.h"
#include "particle/ParticleConfig.h"
#include "renderer/Texture2D.h"
#include "renderer/Vertex.h"

namespace mv {

class ParticleSystem : public Node {
public:
	// Side of the soft round dot used when there is no texture.
	static constexpr int kDotSize = 32;

	// --- Creation (autoreleased) ---

	// The effect in an asset file; null, with a "particle" warning, when the
	// file is missing, not a property list or not a dictionary. Bad values
	// inside a good file only warn and keep their defaults.
	static ParticleSystem* create(const std::string& plistName);
	// A system of the default effect with a pool of n particles (clamped to
	// 1..kMaxParticles), to be set up in code.
	static ParticleSystem* createWithTotalParticles(int n);
	static ParticleSystem* createWithConfig(const ParticleConfig& config);

	// Set-ups run by the factories.
	bool initWithFile(const std::string& plistName);
	bool initWithConfig(const ParticleConfig& config);

	// --- Settings (take effect for particles emitted from now on) ---

	const ParticleConfig& getConfig() const { return m_config; }
	// Replaces every setting; out-of-range values are clamped as the file
	// format says. A new pool size keeps the particles that fit; a new texture
	// name loads the image (a missing one is the dot, with a warning).
	void setConfig(const ParticleConfig& config);

	// Pool size (1..kMaxParticles); allocates, so not for every frame.
	void setTotalParticles(int n);
	int getTotalParticles() const { return m_config.maxParticles; }
	// Particles per second; ParticleConfig::kRateFromLife for max / life.
	void setEmissionRate(float perSecond);
	// Emitting time in seconds; negative for no end.
	void setDuration(float seconds);
	void setLife(float seconds, float variance = 0.0f);
	void setSpeed(float speed, float variance = 0.0f);
	void setAngle(float degrees, float variance = 0.0f);
	void setGravity(Vec2 gravity);
	void setPositionVariance(Vec2 variance);
	void setStartSize(float size, float variance = 0.0f);
	// -1 keeps each particle's start size.
	void setEndSize(float size, float variance = 0.0f);
	void setStartSpin(float degrees, float variance = 0.0f);
	void setEndSpin(float degrees, float variance = 0.0f);
	void setStartColor(ParticleColor color, ParticleColor variance = {0.0f, 0.0f, 0.0f, 0.0f});
	void setEndColor(ParticleColor color, ParticleColor variance = {0.0f, 0.0f, 0.0f, 0.0f});
	void setBlendAdditive(bool additive);
	// Changing it drops the live particles (their positions are in the old space).
	void setPositionType(ParticlePositionType type);
	// The texture to draw with (retained); null for the soft dot.
	void setTexture(Texture2D* texture);
	Texture2D* getTexture() const { return m_texture.get(); }

	// Restarts this system's generator.
	void setSeed(uint64_t seed) { m_random.seed(seed); }

	// --- Running ---

	// Emits and moves particles by dt seconds. With auto-removal on, a system
	// that has stopped and has no particle left removes itself from its
	// parent here, which may destroy it.
	void update(float dt) override;
	// Stops emitting; live particles finish their lives.
	void stopSystem();
	// Drops every particle and starts emitting again from time 0.
	void resetSystem();
	// True while emitting (until the duration runs out or stopSystem).
	bool isActive() const { return m_active; }
	size_t getParticleCount() const { return m_count; }
	// Seconds emitted since the start or the last reset.
	float getElapsed() const { return static_cast<float>(m_elapsed); }
	void setAutoRemoveOnFinish(bool on) { m_autoRemoveOnFinish = on; }
	bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }
	// Where live particle i (below getParticleCount()) is, in world space.
	Vec2 getParticleWorldPosition(size_t index) const;

	// --- Scene and drawing ---

	void onEnter() override;
	void draw(Renderer& renderer, const AffineTransform& world) override;

	ParticleSystem();

protected:
	~ParticleSystem() override;

private:
	struct Particle {
		Vec2 position;  // world (free) or node space (relative)
		Vec2 velocity;
		ParticleColor color;
		ParticleColor colorPerSecond;
		float size = 0.0f;
		float sizePerSecond = 0.0f;
		float rotation = 0.0f;
		float rotationPerSecond = 0.0f;
		float timeToLive = 0.0f;
	};

	static ParticleConfig sanitized(ParticleConfig config);
	void applyTexture(const std::string& name);
	void emit(const AffineTransform& world);
	// Uniform in [-1, 1).
	float spread() { return m_random.uniform() * 2.0f - 1.0f; }

	ParticleConfig m_config;
	RefPtr<Texture2D> m_texture;
	std::vector<Particle> m_particles;  // the pool; the first m_count live
	size_t m_count = 0;
	Random m_random;
	double m_emitCounter = 0.0;
	double m_elapsed = 0.0;
	bool m_active = true;
	bool m_autoRemoveOnFinish = false;
};

}  // namespace mv
