// ParticleConfig: what a particle effect looks like, and its file format.
//
// An effect file is an XML property list whose top level is a dictionary.
// Every key is optional; a missing key keeps the default below. Times are
// seconds, distances design points, angles degrees counter-clockwise from +x.
// "x ± v" means x plus v times a uniform number in [-1, 1), drawn per particle.
//
//   key                  type    default   meaning
//   texture              string  ""        image under the asset root; ""
//                                          (or a missing image) is a soft
//                                          round dot made in memory
//   maxParticles         integer 100       pool size, 1..kMaxParticles
//   emissionRate         real    max/life  particles per second
//   duration             real    -1        emitting time; negative = forever
//   life, lifeVariance   real    1, 0      lifetime (a particle with a
//                                          lifetime <= 0 is not emitted)
//   speed, speedVariance real    0, 0      initial speed
//   angle, angleVariance real    90, 0     initial direction
//   gravityX, gravityY   real    0, 0      acceleration
//   positionVarianceX/Y  real    0, 0      emission point ± this around the
//                                          emitter
//   startSize, startSizeVariance  real 16, 0   side of the particle's square
//   endSize, endSizeVariance      real -1, 0   -1 = keep the start size
//   startSpin, startSpinVariance  real 0, 0    rotation, clockwise like nodes
//   endSpin, endSpinVariance      real 0, 0
//   startColor, startColorVariance, endColor, endColorVariance
//                        dict {r, g, b, a} of reals 0..1; a missing
//                        component keeps its default (colours white and
//                        opaque, end alpha 0; variances 0)
//   blendAdditive        bool    false     add light instead of source-over
//   positionType         string  "free"    "free": particles stay where they
//                                          were emitted in the world when the
//                                          emitter moves; "relative": they
//                                          move with the emitter
//
// Sizes and colours change linearly from start to end over each life; sizes
// stop at 0. A value of the wrong type or out of range is a "particle"
// warning and falls back to its default (or is clamped); it never fails the
// load.
#pragma once

#include <cstdint>
#include <string>

#include "base/Geometry.h"

namespace mv {

class FileUtils;
class PlistValue;

// A colour with components 0..1 (straight alpha).
struct ParticleColor {
	float r = 1.0f;
	float g = 1.0f;
	float b = 1.0f;
	float a = 1.0f;
	constexpr bool operator==(const ParticleColor&) const = default;
};

enum class ParticlePositionType : uint8_t { Free, Relative };

struct ParticleConfig {
	// Largest pool: every quad of one system fits one renderer batch.
	static constexpr int kMaxParticles = 10000;
	// emissionRate takes this to mean "maxParticles / life".
	static constexpr float kRateFromLife = -1.0f;

	std::string texture;
	int maxParticles = 100;
	float emissionRate = kRateFromLife;
	float duration = -1.0f;
	float life = 1.0f;
	float lifeVariance = 0.0f;
	float speed = 0.0f;
	float speedVariance = 0.0f;
	float angle = 90.0f;
	float angleVariance = 0.0f;
	Vec2 gravity;
	Vec2 positionVariance;
	float startSize = 16.0f;
	float startSizeVariance = 0.0f;
	float endSize = -1.0f;
	float endSizeVariance = 0.0f;
	float startSpin = 0.0f;
	float startSpinVariance = 0.0f;
	float endSpin = 0.0f;
	float endSpinVariance = 0.0f;
	ParticleColor startColor;
	ParticleColor startColorVariance{0.0f, 0.0f, 0.0f, 0.0f};
	ParticleColor endColor{1.0f, 1.0f, 1.0f, 0.0f};
	ParticleColor endColorVariance{0.0f, 0.0f, 0.0f, 0.0f};
	bool blendAdditive = false;
	ParticlePositionType positionType = ParticlePositionType::Free;

	// The rate in use: emissionRate, or maxParticles / life for kRateFromLife.
	float effectiveEmissionRate() const;

	// Reads the keys of a dictionary over the defaults; `name` labels the
	// warnings. False (with a "particle" warning) when dict is not a dictionary.
	static bool fromPlist(const PlistValue& dict, const std::string& name, ParticleConfig& out);
	// Loads an effect file under the asset root. False, with a warning, when
	// the file is missing, not a property list, or not a dictionary.
	static bool load(const FileUtils& files, const std::string& name, ParticleConfig& out);
};

}  // namespace mv
