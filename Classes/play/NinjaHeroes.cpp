/*
 * Turns a hero number into a finished hero by way of one table row. The create functions pass
 * their number to initHero, which makes the body and light sprites from the row, sets type and
 * size, and hands over to initNinja. The overrides find the same row again through getNinjaType(),
 * so the type has to be set before any of them runs. New frames or timings need a change in the
 * table alone.
 */
#include "play/NinjaHeroes.h"

#include <cstdio>

#include "profile/GameData.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"

// --- The hero table ---

// clang-format off
const NinjaHeroRow NinjaHero::HEROES[Ninja::kTypeCount] = {
    // Hero 1.
    {34, 81, {26, -40},
     {"ninjajump_%d_%d.png", {1, 2}, 2, 0.08f, 1},
     {"ninjakillsmall_%d_%d.png", {0, 1, 2, 3}, 4, 0.05f, 1},
     {"ninjakillbig_%d_%d.png", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, 0.06f, 1},
     {"swordjump_%d_%d.png", {0, 1, 2, 3, 4, 5, 6}, 7, 0.1f, 1},
     0.08f},
    // Hero 2.
    {30, 80, {0, 0},
     {"ninjajump_%d_%d.png", {1, 2}, 2, 0.08f, 1},
     {"ninjakillsmall_%d_%d.png", {0, 1, 2, 3}, 4, 0.05f, 1},
     {"ninjakillbig_%d_%d.png", {0, 1, 2, 3, 4}, 5, 0.06f, 2},
     {"swordjump_%d_%d.png", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, 0.1f, 1},
     0.04f},
    // Hero 3: a jump that swings back and forth.
    {60, 80, {12, 7},
     {"ninjajump_%d_%d.png", {1, 2, 3, 5, 4, 5, 3, 2}, 8, 0.05f, 1},
     {"ninjakillsmall_%d_%d.png", {0, 1, 2, 3}, 4, 0.05f, 1},
     {"ninjakillbig_%d_%d.png", {0, 1, 2, 3, 4, 5, 6}, 7, 0.06f, 1},
     {"swordjump_%d_%d.png", {0, 1, 2, 3, 4, 5, 6}, 7, 0.1f, 1},
     0.04f},
    // Hero 4.
    {60, 80, {16, -25},
     {"ninjajump_%d_%d.png", {1, 2, 3, 4}, 4, 0.05f, 1},
     {"ninjakillsmall_%d_%d.png", {0, 1, 2, 3, 4}, 5, 0.05f, 1},
     {"ninjakillbig_%d_%d.png", {0, 1, 2, 3, 4, 5, 6, 7}, 8, 0.06f, 1},
     {"swordjump_%d_%d.png", {0, 1, 2, 3}, 4, 0.1f, 1},
     0.04f},
    // Hero 5: a quick double slash.
    {60, 80, {18, -15},
     {"ninjajump_%d_%d.png", {1, 2, 3, 4}, 4, 0.05f, 1},
     {"ninjakillsmall_%d_%d.png", {0, 1, 2, 3, 4}, 5, 0.03f, 2},
     {"ninjakillbig_%d_%d.png", {0, 1, 2, 3, 4}, 5, 0.06f, 2},
     {"swordjump_%d_%d.png", {0, 1, 2, 3}, 4, 0.1f, 1},
     0.04f},
};
// clang-format on

namespace {

// Standing (and the die pose) is one frame, looped at this rate.
constexpr float kStandDelay = 0.2f;
// The kill flash shows its one frame twice.
constexpr unsigned kKillFlashLoops = 2;

// Adds the frames in table order, repeats included, so a jump can swing back without extra art.
// Only the first count entries are read; the rest of the array is filler. Hero 5's small kill
// takes 5 frames * 0.03 s * 2 loops = 0.3 s.
mv::Animation* animationOf(const NinjaFrames& frames, int hero) {
	mv::Animation* animation = mv::Animation::create();
	char name[48];
	for (int i = 0; i < frames.count; ++i) {
		std::snprintf(name, sizeof name, frames.pattern, hero, frames.frames[i]);
		animation->addSpriteFrameWithName(name);
	}
	animation->setDelayPerUnit(frames.delay);
	animation->setLoops(frames.loops);
	return animation;
}

// For looks with a single picture, the loops only stretch the time: hero 1's kill flash lasts 2 *
// 0.08 = 0.16 s, the others' 0.08 s.
mv::Animation* singleFrame(const char* name, float delay, unsigned loops) {
	mv::Animation* animation = mv::Animation::create();
	animation->addSpriteFrameWithName(name);
	animation->setDelayPerUnit(delay);
	animation->setLoops(loops);
	return animation;
}

}  // namespace

// --- NinjaHero ---

bool NinjaHero::initHero(int type) {
	// Rows are indexed by type - 1, so a type of 0 or 6 would read outside the table.
	if (type < 1 || type > kTypeCount) return false;
	const NinjaHeroRow& hero = HEROES[type - 1];
	char name[32];
	std::snprintf(name, sizeof name, "ninjastand_%d.png", type);
	mv::Sprite* body = mv::Sprite::createWithSpriteFrameName(name);
	std::snprintf(name, sizeof name, hero.swordLightFrames.pattern, type, hero.swordLightFrames.frames[0]);
	mv::Sprite* light = mv::Sprite::createWithSpriteFrameName(name);
	// Must come before initNinja: row() and the overrides index the table by the type set here.
	setHeroType(type, hero.width, hero.height);
	setParts(body, light);
	return initNinja();
}

void NinjaHero::setSwordLightJumpPosition() {
	if (mv::Sprite* light = getLight()) light->setPosition(row().swordLight);
}

void NinjaHero::initAnimation() {
	const int type = getNinjaType();
	const NinjaHeroRow& hero = row();
	char stand[32];
	std::snprintf(stand, sizeof stand, "ninjastand_%d.png", type);
	// All six arguments are animations, so the compiler cannot catch a swapped pair. The order is
	// stand, jump, small kill, big kill, sword light, kill flash.
	setAnimations(singleFrame(stand, kStandDelay, 1), animationOf(hero.jump, type), animationOf(hero.killSmall, type),
	              animationOf(hero.killBig, type), animationOf(hero.swordLightFrames, type),
	              singleFrame("swordkillsmall1.png", hero.killFlashDelay, kKillFlashLoops));
}

bool NinjaHero::isGoodBug(int type) const {
	// A negative type matches nothing, even if the hero's list should hold a negative entry.
	if (type < 0) return false;
	for (int good : GameData::goodBug[getNinjaType() - 1]) {
		if (good == type) return true;
	}
	return false;
}

// --- The five heroes ---

Ninja1* Ninja1::createNinja1() {
	// The number alone ties the class to its looks: 1 selects HEROES[0].
	return mv::createAutoreleasedWith<Ninja1>(&Ninja1::initHero, 1);
}

Ninja2* Ninja2::createNinja2() {
	return mv::createAutoreleasedWith<Ninja2>(&Ninja2::initHero, 2);
}

Ninja3* Ninja3::createNinja3() {
	return mv::createAutoreleasedWith<Ninja3>(&Ninja3::initHero, 3);
}

Ninja4* Ninja4::createNinja4() {
	return mv::createAutoreleasedWith<Ninja4>(&Ninja4::initHero, 4);
}

Ninja5* Ninja5::createNinja5() {
	return mv::createAutoreleasedWith<Ninja5>(&Ninja5::initHero, 5);
}
