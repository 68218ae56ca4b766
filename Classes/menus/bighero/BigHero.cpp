/*
 * Turns a hero's table entry into a sprite and one endless flip-book action, then starts and stops
 * them together with the subclass's motion. The action is built at init and reused by each show.
 */
#include "menus/bighero/BigHero.h"

#include <cstdio>
#include <string>
#include <vector>

#include "action/Actions.h"
#include "base/Log.h"
#include "sprite/Animate.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"

bool BigHero::initBigHero(int hero) {
	MV_ASSERT(hero >= 0 && hero < BigHeroTables::kHeroes, "no such big hero");
	if (!Node::init()) return false;
	m_hero = hero;
	const BigHeroInfo& info = getInfo();
	setPosition(info.offset);
	m_sprite = mv::Sprite::createWithSpriteFrameName(frameName(hero, info.runs[0].first));
	m_sprite->setScale(info.scale);
	addChild(m_sprite);
	m_flipBook = makeFlipBook(hero);
	setVisible(false);
	return true;
}

std::string BigHero::frameName(int hero, int k) {
	char name[40];
	std::snprintf(name, sizeof name, BigHeroTables::BIG_HEROES[hero].framePattern, k);
	return name;
}

mv::Action* BigHero::makeFlipBook(int hero) {
	const BigHeroInfo& info = BigHeroTables::BIG_HEROES[hero];
	std::vector<mv::FiniteTimeAction*> runs;
	for (int r = 0; r < info.runCount; ++r) {
		const BigHeroRun& run = info.runs[r];
		mv::Animation* animation = mv::Animation::create();
		animation->setDelayPerUnit(run.delay);
		animation->setLoops(run.loops);
		// The loop ends only on equality, so last must be reachable from first in whole steps: 0
		// to 4 by 2 gives pictures 0, 2, 4. Equal ends give one picture.
		for (int k = run.first;; k += run.step) {
			animation->addSpriteFrameWithName(frameName(hero, k));
			if (k == run.last) break;
		}
		// A run whose frames are all missing would end the book early: hold
		// its time so the others keep their place.
		if (animation->getFrameCount() == 0) {
			mv::Log::warn("bighero", "hero %d: no frames for a run, holding its %.2f s", hero,
			              static_cast<double>(run.duration()));
			runs.push_back(mv::DelayTime::create(run.duration()));
			continue;
		}
		runs.push_back(mv::Animate::create(animation));
	}
	if (runs.size() == 1) return mv::RepeatForever::create(runs.front());
	return mv::RepeatForever::create(mv::Sequence::create(runs));
}

// Everything is stopped first, since the same retained actions are run again. startMotion comes
// after stopAllActions because a subclass may run its motion on this very sprite, as BigHero2
// does.
void BigHero::show() {
	m_sprite->stopAllActions();
	stopMotion();
	m_sprite->runAction(m_flipBook.get());
	startMotion();
	m_shown = true;
	setVisible(true);
}

void BigHero::hide() {
	m_sprite->stopAllActions();
	stopMotion();
	m_shown = false;
	setVisible(false);
}
