/*
 * Builds a scene whose pictures are computed in memory, so sprites, a radial timer, particles and
 * a label can be drawn without any image file. makeDisc paints the textures, and init places
 * everything by fractions of the Director's window size. That size is read once, so it must be set
 * before the scene is created.
 */
#include "headless/EngineCheckScene.h"

#include <vector>

#include "action/Actions.h"
#include "director/Director.h"
#include "label/Label.h"
#include "node/LayerColor.h"
#include "particle/ParticleSystem.h"
#include "renderer/Texture2D.h"
#include "sprite/ProgressTimer.h"
#include "sprite/Sprite.h"

namespace mv {

namespace {

// A round, softly shaded disc: enough to see filtering, tint and rotation.
Texture2D* makeDisc(int size, Color4B inner, Color4B outer) {
	// Starts as all zeros, so the pixels skipped outside the circle stay fully transparent.
	std::vector<uint8_t> rgba(static_cast<size_t>(size * size * 4), 0);
	const float r = size * 0.5f;
	for (int y = 0; y < size; ++y) {
		for (int x = 0; x < size; ++x) {
			// Measured from the pixel's centre and scaled so the rim is at 1: for size 128, x = 0
			// gives (0.5 - 64) / 64, about -0.99.
			const float dx = (static_cast<float>(x) + 0.5f - r) / r;
			const float dy = (static_cast<float>(y) + 0.5f - r) / r;
			const float d = dx * dx + dy * dy;
			if (d > 1.0f) continue;
			// The squared distance is the weight, so the inner colour holds longer: halfway out it
			// is 0.25, and a red going from 250 to 200 is 237 there.
			const float t = d;
			uint8_t* p = &rgba[static_cast<size_t>((y * size + x) * 4)];
			p[0] = static_cast<uint8_t>(inner.r + (outer.r - inner.r) * t);
			p[1] = static_cast<uint8_t>(inner.g + (outer.g - inner.g) * t);
			p[2] = static_cast<uint8_t>(inner.b + (outer.b - inner.b) * t);
			p[3] = 255;
		}
	}
	return Texture2D::createWithRGBA(rgba.data(), size, size);
}

}  // namespace

EngineCheckScene* EngineCheckScene::create() {
	return createAutoreleased<EngineCheckScene>();
}

bool EngineCheckScene::init() {
	if (!Scene::init()) return false;
	const Size win = Director::getInstance().getWinSize();

	addChild(LayerColor::create(Color4B{18, 22, 48, 255}));

	Texture2D* planet = makeDisc(128, Color4B{250, 210, 120, 255}, Color4B{200, 90, 40, 255});
	const Color3B tints[] = {{255, 255, 255}, {140, 220, 255}, {255, 140, 200}};
	for (int i = 0; i < 3; ++i) {
		Sprite* s = Sprite::createWithTexture(planet);
		// The three sprites share one texture and stand at 0.25, 0.5 and 0.75 of the width, with
		// scales 0.7, 0.9 and 1.1.
		s->setPosition({win.width * (0.25f + 0.25f * static_cast<float>(i)), win.height * 0.55f});
		s->setColor(tints[i]);
		s->setScale(0.7f + 0.2f * static_cast<float>(i));
		// The two moves cancel out, so repeating them does not make the sprite drift.
		s->runAction(RepeatForever::create(Sequence::create({EaseSineInOut::create(MoveBy::create(1.0f, {0, 30})),
		                                                     EaseSineInOut::create(MoveBy::create(1.0f, {0, -30}))})));
		addChild(s);
	}

	Sprite* barSprite = Sprite::createWithTexture(makeDisc(64, Color4B{120, 255, 140, 255}, Color4B{30, 160, 60, 255}));
	ProgressTimer* radial = ProgressTimer::createWithSprite(barSprite);
	radial->setType(ProgressTimer::Type::Radial);
	radial->setPosition({win.width * 0.85f, win.height * 0.2f});
	radial->runAction(RepeatForever::create(ProgressFromTo::create(2.0f, 0.0f, 100.0f)));
	addChild(radial);

	ParticleConfig sparks;
	sparks.maxParticles = 120;
	sparks.life = 1.2f;
	sparks.speed = 120.0f;
	sparks.angleVariance = 40.0f;
	sparks.gravity = Vec2(0, -60);
	sparks.startSize = 14.0f;
	sparks.endSize = 2.0f;
	sparks.startColor = ParticleColor{1.0f, 0.8f, 0.3f, 1.0f};
	sparks.blendAdditive = true;
	// If no particle system is made, the scene goes on without one.
	if (ParticleSystem* ps = ParticleSystem::createWithConfig(sparks)) {
		ps->setPosition({win.width * 0.15f, win.height * 0.15f});
		addChild(ps);
	}

	Label* title = Label::create("Moonvault engine check", "bold", 40.0f);
	title->setPosition({win.width * 0.5f, win.height * 0.88f});
	addChild(title);
	return true;
}

}  // namespace mv
