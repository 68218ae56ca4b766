/*
 * Builds all five heroes as children, keeps one visible, and switches between them at once or
 * behind a blink. blinkTo only records the target in m_pending and runs the prebuilt action; the
 * callback in its middle calls showNext, so m_shown lags behind m_pending until then.
 */
#include "menus/bighero/BigHeroNode.h"

#include "action/Actions.h"
#include "base/Log.h"
#include "menus/bighero/BigHero0.h"
#include "menus/bighero/BigHero1.h"
#include "menus/bighero/BigHero2.h"
#include "menus/bighero/BigHero3.h"
#include "menus/bighero/BigHero4.h"
#include "services/MusicManager.h"

using namespace BigHeroTables;

namespace {
constexpr int kBlinkTag = 0x6b1e;
}

BigHeroNode* BigHeroNode::create() {
	return mv::createAutoreleasedWith<BigHeroNode>(&BigHeroNode::initBigHeroNode);
}

bool BigHeroNode::initBigHeroNode() {
	if (!Node::init()) return false;
	m_heroes[0] = BigHero0::create();
	m_heroes[1] = BigHero1::create();
	m_heroes[2] = BigHero2::create();
	m_heroes[3] = BigHero3::create();
	m_heroes[4] = BigHero4::create();
	for (BigHero* hero : m_heroes) {
		if (!hero) return false;
		addChild(hero);
		hero->hide();
	}
	m_heroes[0]->show();

	mv::Action* blink = mv::Sequence::create(
	    mv::Blink::create(kBlinkTime, kBlinks), mv::Hide::create(), mv::CallFunc::create([this] {
		    // Reads m_pending when it runs, not when it is built, so one action serves every
		    // target.
		    showNext(m_pending);
		    MusicManager::playSound(HERO_SELECT_SOUND[m_pending]);
	    }),
	    mv::DelayTime::create(kSwitchWait), mv::Show::create(), mv::Blink::create(kBlinkTime, kBlinks));
	blink->setTag(kBlinkTag);
	m_blink = blink;
	return true;
}

void BigHeroNode::showNext(int h) {
	if (!isHero(h)) {
		mv::Log::warn("bighero", "no big hero %d; keeping hero %d", h, m_shown);
		return;
	}
	m_heroes[m_shown]->hide();
	m_shown = h;
	// Keeps getHero right after a direct call too; a blink under way then lands on h.
	m_pending = h;
	m_heroes[h]->show();
}

void BigHeroNode::blinkTo(int h) {
	if (!isHero(h)) {
		mv::Log::warn("bighero", "no big hero %d to switch to; keeping hero %d", h, m_pending);
		return;
	}
	// A switch cut short may have left the node hidden mid-blink.
	stopActionByTag(kBlinkTag);
	setVisible(true);
	m_pending = h;
	// The same action object runs each time, so the previous run must be stopped first.
	runAction(m_blink.get());
}

bool BigHeroNode::isSwitching() const {
	return getActionByTag(kBlinkTag) != nullptr;
}
