/*
 * Turns a property list dictionary into the settings of one particle effect. load reads the file
 * and hands its value to fromPlist, which fetches each setting through Reader. An absent key
 * quietly takes its default, while a bad value costs a warning and is replaced or clamped, so one
 * wrong entry does not lose the effect. Reading fails only when the file cannot be loaded or its
 * value is not a dictionary, and then out is left untouched.
 */
#include "particle/ParticleConfig.h"

#include <algorithm>
#include <cmath>

#include "assets/FileUtils.h"
#include "assets/PlistReader.h"
#include "assets/PlistValue.h"
#include "base/Log.h"

namespace mv {

namespace {

// Reads the keys of one effect, warning about each bad value once.
class Reader {
public:
	Reader(const PlistValue& dict, const std::string& name) : m_dict(dict), m_name(name) {}

	// A finite number under key, or def (with a warning for a wrong value).
	float number(const char* key, float def) const { return number(m_dict, key, def); }

	// Takes the dictionary as a parameter so that color() can read components from a nested one;
	// the warning then names just the component, such as "r".
	float number(const PlistValue& dict, const char* key, float def) const {
		const PlistValue& v = dict[key];
		if (v.isNull()) return def;
		if (v.isInteger() || v.isReal()) {
			const double d = v.asDouble(def);
			// NaN has to stop here: it would pass through std::clamp in fromPlist and make the
			// cast of maxParticles to int undefined.
			if (std::isfinite(d) && std::fabs(d) < 1e9) return static_cast<float>(d);
		}
		warn(key, "is not a usable number");
		return def;
	}

	// A number that must not be negative: a negative one warns and gives def.
	float nonNegative(const char* key, float def) const {
		const float v = number(key, def);
		// The null test lets an absent key return its default without a warning, even a negative
		// one.
		if (v >= 0.0f || m_dict[key].isNull()) return v;
		warn(key, "must not be negative");
		return def;
	}

	// A variance: its sign does not matter.
	float variance(const char* key) const { return std::fabs(number(key, 0.0f)); }

	bool flag(const char* key, bool def) const {
		const PlistValue& v = m_dict[key];
		if (v.isNull()) return def;
		// Integers count as flags too, so a file may write 1 or 0 in place of a bool.
		if (v.isBool() || v.isInteger()) return v.asBool(def);
		warn(key, "is not a bool");
		return def;
	}

	std::string text(const char* key, const std::string& def) const {
		const PlistValue& v = m_dict[key];
		if (v.isNull()) return def;
		if (v.isString()) return v.asString(def);
		warn(key, "is not a string");
		return def;
	}

	ParticleColor color(const char* key, ParticleColor def) const {
		const PlistValue& v = m_dict[key];
		if (v.isNull()) return def;
		if (!v.isDict()) {
			warn(key, "is not a dictionary of r, g, b, a");
			return def;
		}
		// Each component falls back on its own: a dictionary with only r takes g, b and a from
		// def.
		ParticleColor c{number(v, "r", def.r), number(v, "g", def.g), number(v, "b", def.b), number(v, "a", def.a)};
		for (float* component : {&c.r, &c.g, &c.b, &c.a}) {
			if (*component < 0.0f || *component > 1.0f) {
				warn(key, "has a component outside 0..1 (clamped)");
				*component = std::clamp(*component, 0.0f, 1.0f);
			}
		}
		return c;
	}

	void warn(const char* key, const char* what) const {
		Log::warn("particle", "'%s': %s %s", m_name.c_str(), key, what);
	}

private:
	// Both members are references, so a Reader must not outlive the dictionary and name it was
	// given.
	const PlistValue& m_dict;
	const std::string& m_name;
};

}  // namespace

float ParticleConfig::effectiveEmissionRate() const {
	if (emissionRate >= 0.0f) return emissionRate;
	// A negative rate means it is derived: 200 particles with a life of 4 seconds give 50 per
	// second, which replaces the full count once per lifetime. A life of 0 gives 0 and avoids the
	// division.
	return life > 0.0f ? static_cast<float>(maxParticles) / life : 0.0f;
}

bool ParticleConfig::fromPlist(const PlistValue& dict, const std::string& name, ParticleConfig& out) {
	if (!dict.isDict()) {
		Log::warn("particle", "'%s' is not a dictionary of effect settings", name.c_str());
		return false;
	}
	const Reader in(dict, name);
	ParticleConfig c;

	c.texture = in.text("texture", c.texture);
	if (dict.contains("maxParticles")) {
		const float max = in.number("maxParticles", static_cast<float>(c.maxParticles));
		const float clamped = std::clamp(std::round(max), 1.0f, static_cast<float>(kMaxParticles));
		// Compares with the value before rounding, so 2.4 becomes 2 with a warning and 0 becomes 1
		// with one, while 250 passes silently.
		if (clamped != max) in.warn("maxParticles", "is outside 1..10000 or not whole (clamped)");
		c.maxParticles = static_cast<int>(clamped);
	}
	c.emissionRate = in.nonNegative("emissionRate", c.emissionRate);
	// Read without a sign check, so a negative duration is kept as given.
	c.duration = in.number("duration", c.duration);
	c.life = in.nonNegative("life", c.life);
	c.lifeVariance = in.variance("lifeVariance");
	c.speed = in.number("speed", c.speed);
	c.speedVariance = in.variance("speedVariance");
	c.angle = in.number("angle", c.angle);
	c.angleVariance = in.variance("angleVariance");
	c.gravity = Vec2(in.number("gravityX", 0.0f), in.number("gravityY", 0.0f));
	c.positionVariance = Vec2(in.variance("positionVarianceX"), in.variance("positionVarianceY"));
	c.startSize = in.nonNegative("startSize", c.startSize);
	c.startSizeVariance = in.variance("startSizeVariance");
	c.endSize = in.number("endSize", c.endSize);
	// Exactly -1 is a permitted special value, which is why nonNegative() is not used; -0.5 warns
	// and becomes -1.
	if (c.endSize < 0.0f && c.endSize != -1.0f) {
		in.warn("endSize", "must be -1 or not negative");
		c.endSize = -1.0f;
	}
	c.endSizeVariance = in.variance("endSizeVariance");
	c.startSpin = in.number("startSpin", c.startSpin);
	c.startSpinVariance = in.variance("startSpinVariance");
	c.endSpin = in.number("endSpin", c.endSpin);
	c.endSpinVariance = in.variance("endSpinVariance");
	c.startColor = in.color("startColor", c.startColor);
	// Colour variances go through the same 0..1 clamp as colours, so -0.2 becomes 0 with a
	// warning, whereas the variances above drop their sign.
	c.startColorVariance = in.color("startColorVariance", c.startColorVariance);
	c.endColor = in.color("endColor", c.endColor);
	c.endColorVariance = in.color("endColorVariance", c.endColorVariance);
	c.blendAdditive = in.flag("blendAdditive", c.blendAdditive);
	const std::string type = in.text("positionType", "free");
	if (type == "relative") {
		c.positionType = ParticlePositionType::Relative;
	} else if (type != "free") {
		// An unknown word only warns, and positionType keeps the default it was constructed with.
		in.warn("positionType", "is neither \"free\" nor \"relative\"");
	}

	// Settings are gathered in c and handed over in one step, so the caller never sees a
	// half-filled config.
	out = std::move(c);
	return true;
}

bool ParticleConfig::load(const FileUtils& files, const std::string& name, ParticleConfig& out) {
	// The name serves both to find the file and to label the warnings in fromPlist.
	PlistReader::Result result = PlistReader::load(files, name);
	if (!result) {
		Log::warn("particle", "cannot load effect '%s'", name.c_str());
		return false;
	}
	return fromPlist(result.value, name, out);
}

}  // namespace mv
