/*
 * Builds the skies from a picture and star sprites, starts their endless motion and fades them in
 * and out. Each build hands its picture and stars to the base class through setPicture() and
 * addStar(), and the fade methods work through inherited helpers. In a tiled sky, a first slide
 * carries each tile from its own start to the end point and then sets off a repeating loop. Fading
 * out also pauses the sky and fading in resumes it; the tiled skies keep a stopped mark that
 * BackLayer reads when the game resumes.
 */
#include "effects/BackGrounds.h"

#include <cstdio>

#include "action/Actions.h"
#include "base/Log.h"
#include "base/Random.h"
#include "sprite/Sprite.h"

namespace {

const mv::Vec2 kCentre{480.0f, 320.0f};
constexpr float kPictureScale = 2.0f;
constexpr int kPictureZ = 0;
constexpr int kTileZ = 2;
constexpr int kWheelZ = 1;
constexpr char kStarTexture[] = "backgroundb0.png";

// Uniform in [-1, 1).
float spread() {
	return mv::Random::shared().uniform() * 2.0f - 1.0f;
}

mv::Sprite* pictureOf(int number) {
	char name[32];
	std::snprintf(name, sizeof name, "b_back_%d_0.png", number);
	mv::Sprite* picture = mv::Sprite::createWithSpriteFrameName(name);
	picture->setScale(kPictureScale);
	return picture;
}

}  // namespace

// --- Backgrounds 0, 2, 3, 4 ---

BackGround0* BackGround0::create() {
	return mv::createAutoreleased<BackGround0>();
}

BackGround2* BackGround2::create() {
	return mv::createAutoreleased<BackGround2>();
}

BackGround3* BackGround3::create() {
	return mv::createAutoreleased<BackGround3>();
}

BackGround4* BackGround4::create() {
	return mv::createAutoreleased<BackGround4>();
}

bool BackGroundTiles::initTiles(int number) {
	if (!Node::init()) return false;
	// Everything below is placed from this centre: tile 0 at (-568, -320) has its origin at (-88,
	// 0) in the layer, tile 1 at (1048, 0).
	setPosition(kCentre);

	mv::Sprite* picture = pictureOf(number);
	addChild(picture, kPictureZ);
	setPicture(picture);

	char starName[32];
	std::snprintf(starName, sizeof starName, "b_back_%d_e_0.png", number);
	for (int t = 0; t < kTileCount; ++t) {
		mv::Node* tile = createBatch(kStarTexture);
		tile->setPosition(kTileStart[t]);
		addChild(tile, kTileZ);
		m_tiles[t] = tile;
		for (int i = 0; i < kStarCount; ++i) {
			mv::Sprite* star = mv::Sprite::createWithSpriteFrameName(starName);
			star->setPosition(m_position[i]);
			star->setScale(m_starWidth[mv::R(kWidthCount)] / kStarPictureWidth);
			tile->addChild(star);
			// The angle is drawn once, when the action is built, so a star keeps one steady speed:
			// a spread of 0.5 gives 1.5 degrees every 0.1 s, or 15 degrees a second.
			star->runAction(mv::RepeatForever::create(mv::RotateBy::create(kTwinkleStep, spread() * kTwinkleAngle)));
			addStar(star);
			m_starSprites[t][i] = star;
		}

		// The first slide starts from where the tile stands; tile 1's is a
		// little faster, so the two tiles fall out of step after a round.
		m_drift[t] = mv::RepeatForever::create(
		    mv::Sequence::create(mv::Place::create(kDriftRestart),
		                         mv::MoveTo::create((kDriftRestart.x - kDriftEnd.x) / kDriftSpeed, kDriftEnd)));
		// Tile 0 first covers 1136 points at 10 a second, in 113.6 s; tile 1 covers 2272 at 11, in
		// about 206.5 s. Each later round takes 227.2 s.
		const float speed = t == 0 ? kDriftSpeed : kFirstDriftSpeed1;
		// m_drift holds the loop, which does not run until the first slide ends, so the plain
		// pointer captured below stays valid until then.
		mv::Action* loop = m_drift[t].get();
		m_firstDrift[t] =
		    mv::Sequence::create(mv::MoveTo::create((tile->getPositionX() - kDriftEnd.x) / speed, kDriftEnd),
		                         mv::CallFunc::create([tile, loop] { tile->runAction(loop); }));
		tile->runAction(m_firstDrift[t].get());
	}
	return true;
}

void BackGroundTiles::fadeOut() {
	fadeOutPicture();
	fadeOutStars(false);
	pause();
}

// The tiles go on from where pause() left them; the drift is not set back to its start.
void BackGroundTiles::fadeIn() {
	fadeInParts(false);
	resume();
	setVisible(true);
}

void BackGroundTiles::reset() {
	fadeInParts(true);
	resume();
	setVisible(true);
}

void BackGroundTiles::pause() {
	// Pausing reaches one node at a time, so the tiles, which carry the drift, are paused by name.
	// The star sprites are left out, which lets their fades finish.
	for (mv::Node* tile : m_tiles)
		tile->pauseSchedulerAndActions();
	pauseSchedulerAndActions();
	// BackLayer::resume() wakes the whole tree, then pauses again each sky that still has this
	// mark; without it a hidden sky would start drifting.
	m_stopped = true;
}

void BackGroundTiles::resume() {
	for (mv::Node* tile : m_tiles)
		tile->resumeSchedulerAndActions();
	resumeSchedulerAndActions();
	m_stopped = false;
}

mv::Node* BackGroundTiles::getTile(int i) const {
	MV_ASSERT(i >= 0 && i < kTileCount, "tile index out of range");
	return m_tiles[i];
}

mv::Sprite* BackGroundTiles::getStar(int tile, int i) const {
	MV_ASSERT(tile >= 0 && tile < kTileCount && i >= 0 && i < kStarCount, "star index out of range");
	return m_starSprites[tile][i];
}

// --- Background 1 ---

BackGround1* BackGround1::create() {
	return mv::createAutoreleased<BackGround1>();
}

bool BackGround1::init() {
	if (!Node::init()) return false;

	mv::Node* holder = mv::Node::create();
	addChild(holder, kPictureZ);
	mv::Sprite* picture = pictureOf(1);
	picture->setPosition(kCentre);
	holder->addChild(picture);
	setPicture(picture);

	m_wheel = createBatch(kStarTexture);
	m_wheel->setScale(kWheelScale);
	m_wheel->setPosition(kCentre);
	addChild(m_wheel, kWheelZ);
	for (int i = 0; i < kStarCount; ++i) {
		mv::Sprite* star = mv::Sprite::createWithSpriteFrameName("b_back_0_e_1.png");
		// The wheel doubles offsets as well as sizes: star 0 at (41, 105) sits 82 right of the
		// screen centre and 210 above it before the wheel turns.
		star->setPosition(m_position[i]);
		star->setScale(m_R[i] / kStarRadiusUnit);
		star->setRotation(mv::Random::shared().uniform() * 360.0f);
		m_wheel->addChild(star);
		addStar(star);
		m_starSprites[i] = star;
	}
	// At 2 degrees a second a full turn takes 180 s.
	m_wheel->runAction(mv::RepeatForever::create(mv::RotateBy::create(1.0f, kWheelTurn)));
	return true;
}

void BackGround1::fadeOut() {
	fadeOutPicture();
	fadeOutStars(true);
	// This class has no pause() of its own, so the call goes to the inherited one and does not
	// name m_wheel, which carries the turning action.
	pause();
}

void BackGround1::fadeIn() {
	fadeInParts(false);
	resume();
	setVisible(true);
}

mv::Sprite* BackGround1::getStar(int i) const {
	MV_ASSERT(i >= 0 && i < kStarCount, "star index out of range");
	return m_starSprites[i];
}
