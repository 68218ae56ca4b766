/*
 * Simulates and draws a fixed pool of short-lived particles. The factories clean a config, size
 * the pool, seed the generator and choose a texture. From then on update() turns elapsed time into
 * calls to emit(), ages and moves the live particles, and draw() turns each visible one into a
 * quad. All of them share m_particles and m_count: slots below m_count are live, the rest hold
 * stale data. The setters repeat the clamping of sanitized(), so emit() can rely on the ranges in
 * m_config whichever way a value came in.
 */
#include "particle/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "director/Director.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace mv {

namespace {

float clamp01(float v) {
	return std::clamp(v, 0.0f, 1.0f);
}

ParticleColor clampColor(ParticleColor c) {
	return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)};
}

// White with a soft round alpha falloff.
Texture2D* makeDot() {
	constexpr int n = ParticleSystem::kDotSize;
	uint8_t pixels[n * n * 4];
	// The centre lies between the two middle pixels (15.5 for 32), which keeps the dot symmetric.
	// A corner pixel has dx and dy near 0.97, so 1 - 1.88 is negative and the max makes it fully
	// transparent; squaring the falloff softens the rim.
	const float centre = (n - 1) * 0.5f;
	for (int y = 0; y < n; ++y) {
		for (int x = 0; x < n; ++x) {
			const float dx = (static_cast<float>(x) - centre) / (n * 0.5f);
			const float dy = (static_cast<float>(y) - centre) / (n * 0.5f);
			const float falloff = std::max(0.0f, 1.0f - (dx * dx + dy * dy));
			uint8_t* p = pixels + (y * n + x) * 4;
			p[0] = p[1] = p[2] = 255;
			p[3] = static_cast<uint8_t>(std::lround(falloff * falloff * 255.0f));
		}
	}
	return Texture2D::createWithRGBA(pixels, n, n);
}

uint8_t toByte(float v) {
	// Rounds to nearest instead of truncating: 0.5 gives 127.5, stored as 128.
	return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f));
}

}  // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

// --- Creation ---

ParticleSystem* ParticleSystem::create(const std::string& plistName) {
	return createAutoreleasedWith<ParticleSystem>(&ParticleSystem::initWithFile, plistName);
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int n) {
	ParticleConfig config;
	// No clamping here: initWithConfig passes the config through sanitized(), which brings n into
	// range.
	config.maxParticles = n;
	return createWithConfig(config);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
	return createAutoreleasedWith<ParticleSystem>(&ParticleSystem::initWithConfig, config);
}

bool ParticleSystem::initWithFile(const std::string& plistName) {
	ParticleConfig config;
	if (!ParticleConfig::load(Director::getInstance().getFileUtils(), plistName, config)) return false;
	return initWithConfig(config);
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config) {
	if (!Node::init()) return false;
	// Takes one number from the shared generator, so the order in which systems are created
	// decides which seed each one gets.
	m_random.seed(Random::shared().next());
	m_config = sanitized(config);
	m_particles.resize(static_cast<size_t>(m_config.maxParticles));
	applyTexture(m_config.texture);
	return true;
}

// --- Settings ---

ParticleConfig ParticleSystem::sanitized(ParticleConfig c) {
	c.maxParticles = std::clamp(c.maxParticles, 1, ParticleConfig::kMaxParticles);
	// Written as a negated test so that NaN also falls back to the rate derived from life.
	if (!(c.emissionRate >= 0.0f)) c.emissionRate = ParticleConfig::kRateFromLife;
	c.life = std::max(c.life, 0.0f);
	c.lifeVariance = std::fabs(c.lifeVariance);
	c.speedVariance = std::fabs(c.speedVariance);
	c.angleVariance = std::fabs(c.angleVariance);
	c.positionVariance = Vec2(std::fabs(c.positionVariance.x), std::fabs(c.positionVariance.y));
	c.startSize = std::max(c.startSize, 0.0f);
	c.startSizeVariance = std::fabs(c.startSizeVariance);
	// Any negative end size becomes the one "keep the start size" marker, which emit() recognises
	// by its sign.
	if (c.endSize < 0.0f) c.endSize = -1.0f;
	c.endSizeVariance = std::fabs(c.endSizeVariance);
	c.startSpinVariance = std::fabs(c.startSpinVariance);
	c.endSpinVariance = std::fabs(c.endSpinVariance);
	c.startColor = clampColor(c.startColor);
	c.startColorVariance = clampColor(c.startColorVariance);
	c.endColor = clampColor(c.endColor);
	c.endColorVariance = clampColor(c.endColorVariance);
	return c;
}

// The old values are copied first because the assignment overwrites them, and only what differs is
// rebuilt. An unchanged texture name therefore keeps a texture given through setTexture(). The
// emission clock and the active flag are left alone, so a stopped system stays stopped.
void ParticleSystem::setConfig(const ParticleConfig& config) {
	const std::string oldTexture = m_config.texture;
	const ParticlePositionType oldType = m_config.positionType;
	const int oldMax = m_config.maxParticles;
	m_config = sanitized(config);
	if (m_config.maxParticles != oldMax) setTotalParticles(m_config.maxParticles);
	if (m_config.positionType != oldType) m_count = 0;
	if (m_config.texture != oldTexture) applyTexture(m_config.texture);
}

void ParticleSystem::applyTexture(const std::string& name) {
	Texture2D* texture = nullptr;
	// An empty name asks for the dot and is silent; only a named image that can't be had is warned
	// about.
	if (!name.empty()) {
		texture = Director::getInstance().getTextureCache().addImage(name);
		if (!texture) Log::warn("particle", "texture '%s' is missing: using a dot", name.c_str());
	}
	setTexture(texture);
}

void ParticleSystem::setTotalParticles(int n) {
	m_config.maxParticles = std::clamp(n, 1, ParticleConfig::kMaxParticles);
	m_particles.resize(static_cast<size_t>(m_config.maxParticles));
	m_particles.shrink_to_fit();
	// Live particles beyond the new end are dropped: with 80 live, shrinking to 50 keeps slots 0
	// to 49. These need not be the oldest, since update() reorders slots.
	m_count = std::min(m_count, m_particles.size());
}

void ParticleSystem::setEmissionRate(float perSecond) {
	m_config.emissionRate = perSecond >= 0.0f ? perSecond : ParticleConfig::kRateFromLife;
}

void ParticleSystem::setDuration(float seconds) {
	// Compared with the elapsed time at the next update while active; a longer duration does not
	// restart a system that has already stopped.
	m_config.duration = seconds;
}

void ParticleSystem::setLife(float seconds, float variance) {
	m_config.life = std::max(seconds, 0.0f);
	m_config.lifeVariance = std::fabs(variance);
}

void ParticleSystem::setSpeed(float speed, float variance) {
	m_config.speed = speed;
	m_config.speedVariance = std::fabs(variance);
}

void ParticleSystem::setAngle(float degrees, float variance) {
	m_config.angle = degrees;
	m_config.angleVariance = std::fabs(variance);
}

void ParticleSystem::setGravity(Vec2 gravity) {
	m_config.gravity = gravity;
}

void ParticleSystem::setPositionVariance(Vec2 variance) {
	m_config.positionVariance = Vec2(std::fabs(variance.x), std::fabs(variance.y));
}

void ParticleSystem::setStartSize(float size, float variance) {
	m_config.startSize = std::max(size, 0.0f);
	m_config.startSizeVariance = std::fabs(variance);
}

void ParticleSystem::setEndSize(float size, float variance) {
	m_config.endSize = size < 0.0f ? -1.0f : size;
	m_config.endSizeVariance = std::fabs(variance);
}

void ParticleSystem::setStartSpin(float degrees, float variance) {
	m_config.startSpin = degrees;
	m_config.startSpinVariance = std::fabs(variance);
}

void ParticleSystem::setEndSpin(float degrees, float variance) {
	m_config.endSpin = degrees;
	m_config.endSpinVariance = std::fabs(variance);
}

void ParticleSystem::setStartColor(ParticleColor color, ParticleColor variance) {
	m_config.startColor = clampColor(color);
	m_config.startColorVariance = clampColor(variance);
}

void ParticleSystem::setEndColor(ParticleColor color, ParticleColor variance) {
	m_config.endColor = clampColor(color);
	m_config.endColorVariance = clampColor(variance);
}

void ParticleSystem::setBlendAdditive(bool additive) {
	m_config.blendAdditive = additive;
}

void ParticleSystem::setPositionType(ParticlePositionType type) {
	if (type == m_config.positionType) return;
	m_config.positionType = type;
	m_count = 0;
}

void ParticleSystem::setTexture(Texture2D* texture) {
	// Each null call builds a new dot. m_config.texture is not changed, so getConfig() still
	// reports the earlier name.
	m_texture = texture ? texture : makeDot();
}

// --- Running ---

void ParticleSystem::emit(const AffineTransform& world) {
	const ParticleConfig& c = m_config;
	// Every draw happens whatever the values, so a seed fixes the sequence.
	const float life = c.life + c.lifeVariance * spread();
	// One draw a statement: the order of a call's arguments is the compiler's choice. y first, as the
	// particles have always been laid out with the GCC builds.
	const float offsetY = c.positionVariance.y * spread();
	const float offsetX = c.positionVariance.x * spread();
	const Vec2 offset(offsetX, offsetY);
	const float angle = degreesToRadians(c.angle + c.angleVariance * spread());
	const float speed = c.speed + c.speedVariance * spread();
	auto color = [this](ParticleColor base, ParticleColor variance) {
		const float r = base.r + variance.r * spread();
		const float g = base.g + variance.g * spread();
		const float b = base.b + variance.b * spread();
		const float a = base.a + variance.a * spread();
		return clampColor({r, g, b, a});
	};
	const ParticleColor startColor = color(c.startColor, c.startColorVariance);
	const ParticleColor endColor = color(c.endColor, c.endColorVariance);
	const float startSize = std::max(0.0f, c.startSize + c.startSizeVariance * spread());
	// Drawn even when the -1 marker discards it, to keep the sequence the same length.
	const float endSizeDrawn = c.endSize + c.endSizeVariance * spread();
	const float endSize = c.endSize < 0.0f ? startSize : std::max(0.0f, endSizeDrawn);
	const float startSpin = c.startSpin + c.startSpinVariance * spread();
	const float endSpin = c.endSpin + c.endSpinVariance * spread();
	// Comes after the last draw so that a stillborn particle uses up its numbers too, and before
	// the divisions by life below. It takes no slot, yet update() still charges it one interval.
	if (life <= 0.0f) return;

	// The slot may hold a dead particle's data, so every field has to be set here.
	Particle& p = m_particles[m_count++];
	// A free particle takes only the emitter's origin from the transform; the offset is added
	// along world axes.
	p.position = c.positionType == ParticlePositionType::Free ? world.apply(Vec2()) + offset : offset;
	p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
	p.color = startColor;
	// Rates are fixed at birth: alpha going from 1 to 0 over a 2 second life is -0.5 per second.
	// Later setting changes therefore don't touch live particles.
	p.colorPerSecond = {(endColor.r - startColor.r) / life, (endColor.g - startColor.g) / life,
	                    (endColor.b - startColor.b) / life, (endColor.a - startColor.a) / life};
	p.size = startSize;
	p.sizePerSecond = (endSize - startSize) / life;
	p.rotation = startSpin;
	p.rotationPerSecond = (endSpin - startSpin) / life;
	p.timeToLive = life;
}

void ParticleSystem::update(float dt) {
	// Negative and NaN steps count as 0, so time never runs backwards.
	if (!(dt > 0.0f)) dt = 0.0f;
	if (m_active) {
		const float rate = m_config.effectiveEmissionRate();
		if (rate > 0.0f) {
			const double interval = 1.0 / rate;
			// Time passed with a full pool is not owed, which avoids a burst once slots free up.
			// The remainder carries over: at 100 per second a step of 0.025 emits two and leaves
			// 0.005.
			if (m_count < m_particles.size()) m_emitCounter += dt;
			if (m_emitCounter >= interval) {
				// Worked out only when a particle is due, and shared by all those emitted in this
				// update.
				const AffineTransform world = nodeToWorldTransform();
				while (m_count < m_particles.size() && m_emitCounter >= interval) {
					emit(world);
					m_emitCounter -= interval;
				}
			}
		}
		m_elapsed += dt;
		// Tested after emitting, so the update that passes the end still emits for its whole dt,
		// and a duration of 0 gives one update's worth.
		if (m_config.duration >= 0.0f && m_elapsed > m_config.duration) stopSystem();
	}

	const Vec2 gravity = m_config.gravity * dt;
	size_t i = 0;
	while (i < m_count) {
		Particle& p = m_particles[i];
		p.timeToLive -= dt;
		if (p.timeToLive <= 0.0f) {
			// Swap with the last live one: the pool never shifts.
			p = m_particles[--m_count];
			// i stays put, because the particle just moved into this slot has not been aged yet.
			continue;
		}
		// Velocity changes before position, so the new speed already counts in this step: from
		// rest, gravity -100 and dt 0.1 give speed -10 and a move of -1.
		p.velocity += gravity;
		p.position += p.velocity * dt;
		p.color.r += p.colorPerSecond.r * dt;
		p.color.g += p.colorPerSecond.g * dt;
		p.color.b += p.colorPerSecond.b * dt;
		p.color.a += p.colorPerSecond.a * dt;
		p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
		p.rotation += p.rotationPerSecond * dt;
		++i;
	}

	if (m_autoRemoveOnFinish && !m_active && m_count == 0 && getParent()) {
		removeFromParent();  // may destroy this: nothing may follow
	}
}

void ParticleSystem::stopSystem() {
	m_active = false;
	m_emitCounter = 0.0;
}

// The generator is not reseeded, so a second run differs from the first unless setSeed() is called
// as well.
void ParticleSystem::resetSystem() {
	m_active = true;
	m_elapsed = 0.0;
	m_emitCounter = 0.0;
	m_count = 0;
}

// An index is good only until the next update(), which may move another particle into that slot.
Vec2 ParticleSystem::getParticleWorldPosition(size_t index) const {
	MV_ASSERT(index < m_count, "particle index out of range");
	const Vec2 p = m_particles[index].position;
	if (m_config.positionType == ParticlePositionType::Free) return p;
	return nodeToWorldTransform().apply(p);
}

// --- Scene and drawing ---

void ParticleSystem::onEnter() {
	Node::onEnter();
	scheduleUpdate();
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world) {
	const uint8_t opacity = getDisplayedOpacity();
	if (m_count == 0 || opacity == 0) return;
	// Free positions are already in world space; applying the node's transform would move them
	// twice.
	const AffineTransform space =
	    m_config.positionType == ParticlePositionType::Free ? AffineTransform::identity() : world;
	const BlendMode blend = m_config.blendAdditive ? BlendMode::Additive : BlendMode::Normal;
	const Color3B tint = getDisplayedColor();
	const float tintR = tint.r / 255.0f, tintG = tint.g / 255.0f, tintB = tint.b / 255.0f;
	const float nodeAlpha = opacity / 255.0f;

	for (size_t i = 0; i < m_count; ++i) {
		const Particle& p = m_particles[i];
		const float alpha = clamp01(p.color.a) * nodeAlpha;
		if (alpha <= 0.0f || p.size <= 0.0f) continue;
		// Colour is multiplied by alpha before it is stored: full red at alpha 0.5 becomes 128, 0,
		// 0, 128.
		const uint8_t r = toByte(clamp01(p.color.r) * tintR * alpha);
		const uint8_t g = toByte(clamp01(p.color.g) * tintG * alpha);
		const uint8_t b = toByte(clamp01(p.color.b) * tintB * alpha);
		const uint8_t a = toByte(alpha);
		// Clockwise on screen, like node rotation.
		const float radians = -degreesToRadians(p.rotation);
		const float half = p.size * 0.5f;
		// Half the side is folded into the sine and cosine, so corner() needs only signs. At size
		// 16 and rotation 90, cs is 0 and sn is -8, which takes the top-left corner to (+8, +8), a
		// clockwise turn.
		const float cs = std::cos(radians) * half;
		const float sn = std::sin(radians) * half;
		const uint8_t color[4] = {r, g, b, a};
		auto corner = [&](float sx, float sy, float u, float v) {
			const Vec2 local(p.position.x + sx * cs - sy * sn, p.position.y + sx * sn + sy * cs);
			return makeVertex(space.apply(local), color, u, v);
		};
		Quad q;
		// v grows downwards while y grows upwards, so the bottom corners take v = 1.
		q.bl = corner(-1.0f, -1.0f, 0.0f, 1.0f);
		q.br = corner(1.0f, -1.0f, 1.0f, 1.0f);
		q.tl = corner(-1.0f, 1.0f, 0.0f, 0.0f);
		q.tr = corner(1.0f, 1.0f, 1.0f, 0.0f);
		renderer.drawQuad(m_texture.get(), blend, q);
	}
}

}  // namespace mv
