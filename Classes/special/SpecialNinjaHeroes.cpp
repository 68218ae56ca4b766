/*
 * Turns the table row of each hero into a working variant of the special-stage hero.
 * createForHero() picks the class, and its create() hands the hero number to initHero(), which
 * takes the body height from the table and runs the shared set-up. That set-up calls back into
 * initAnimation() and setSwordLightJumpPosition() here, so the row must be usable by then. The
 * actions built here are retained by the base class, which runs them again at each change of
 * animation.
 */
#include "special/SpecialNinjaHeroes.h"

#include <cstdio>

#include "action/Actions.h"
#include "base/Log.h"
#include "profile/GameData.h"
#include "sprite/Animate.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"

namespace {

mv::Animation* animationOf(const SpecialNinjaFrames& frames, int hero) {
	mv::Animation* animation = mv::Animation::create();
	char name[48];
	// A row without a pattern gives an empty animation. The pattern receives the hero number
	// first, then the frame number.
	for (int i = 0; frames.pattern && i < frames.count; ++i) {
		std::snprintf(name, sizeof name, frames.pattern, hero, frames.frames[i]);
		animation->addSpriteFrameWithName(name);
	}
	animation->setDelayPerUnit(frames.delay);
	animation->setLoops(frames.loops);
	// A switch of animation leaves the sprite on the frame it had before.
	animation->setRestoreOriginalFrame(true);
	return animation;
}

// Never ends by itself; stand and leap loops run until setNinjaAnimation() stops them.
mv::Action* loop(const SpecialNinjaFrames& frames, int hero) {
	return mv::RepeatForever::create(mv::Animate::create(animationOf(frames, hero)));
}

// Finite, so a sequence can place a callback after it.
mv::FiniteTimeAction* once(const SpecialNinjaFrames& frames, int hero) {
	return mv::Animate::create(animationOf(frames, hero));
}

}  // namespace

// --- Creation ---

SpecialNinja* SpecialNinja::createForHero(int hero) {
	switch (hero) {
		case 1:
			return SpecialNinja0::create();
		case 2:
			return SpecialNinja1::create();
		case 3:
			return SpecialNinja2::create();
		case 4:
			return SpecialNinja3::create();
		case 5:
			return SpecialNinja4::create();
		default:
			mv::Log::warn("special", "there is no hero %d; the special stage plays hero 1", hero);
			return SpecialNinja0::create();
	}
}

SpecialNinja0* SpecialNinja0::create() {
	return mv::createAutoreleasedWith<SpecialNinja0>(&SpecialNinja0::initHero, 1);
}

SpecialNinja1* SpecialNinja1::create() {
	return mv::createAutoreleasedWith<SpecialNinja1>(&SpecialNinja1::initHero, 2);
}

SpecialNinja2* SpecialNinja2::create() {
	return mv::createAutoreleasedWith<SpecialNinja2>(&SpecialNinja2::initHero, 3);
}

SpecialNinja3* SpecialNinja3::create() {
	return mv::createAutoreleasedWith<SpecialNinja3>(&SpecialNinja3::initHero, 4);
}

SpecialNinja4* SpecialNinja4::create() {
	return mv::createAutoreleasedWith<SpecialNinja4>(&SpecialNinja4::initHero, 5);
}

// --- SpecialNinjaHero ---

bool SpecialNinjaHero::initHero(int hero) {
	// Checked here as well as in initSpecialNinja(), because the table is indexed before that
	// call.
	if (hero < 1 || hero > kHeroCount) return false;
	m_bodyHeight = HEROES[hero - 1].bodyHeight;
	return initSpecialNinja(hero);
}

void SpecialNinjaHero::initAnimation() {
	const int h = hero();
	const SpecialNinjaRow& r = row();
	m_standAction = loop(r.stand, h);
	m_leapAction = loop(r.leap, h);
	m_swordLeapAction = loop(r.swordLeap, h);
	// Only the body's kill actions carry a callback; the sword light's have none, so a slash that
	// plays out ends its leap kind once.
	m_killSmallAction =
	    mv::Sequence::create(once(r.killSmall, h), mv::CallFunc::create([this] { killSmallCallBack(); }));
	m_killBigAction = mv::Sequence::create(once(r.killBig, h), mv::CallFunc::create([this] { killBigCallBack(); }));
	m_swordKillSmallAction = once(r.swordKillSmall, h);
	m_swordKillBigAction = once(r.swordKillBig, h);
}

void SpecialNinjaHero::setSwordLightJumpPosition() {
	// Needed again at every return to the leap animation, since the kill animations move the light
	// away.
	if (m_swordLight) m_swordLight->setPosition(row().swordLight);
}

bool SpecialNinjaHero::isGoodBug(int type) const {
	// A negative type is never good, whatever the hero's list holds.
	if (type < 0) return false;
	for (int good : GameData::goodBug[hero() - 1]) {
		if (good == type) return true;
	}
	return false;
}
