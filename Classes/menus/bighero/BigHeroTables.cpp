/*
 * Holds the constant flip-book runs, placement and select sound of each hero, and adds up the
 * length of one pass.
 */
#include "menus/bighero/BigHeroTables.h"

namespace {

const BigHeroRun HERO0[] = {{0, 7, 1, 0.06f, 1}};
const BigHeroRun HERO1[] = {{14, 15, 1, 0.12f, 6}, {0, 15, 1, 0.06f, 1}};
// Two breaths, the run-up, ten frames of the spin, and the landing.
const BigHeroRun HERO2[] = {
    {0, 6, 6, 0.08f, 4}, {0, 6, 6, 0.08f, 4}, {4, 15, 1, 0.06f, 1}, {16, 16, 1, 0.04f, 10}, {15, 13, -1, 0.06f, 1},
};
const BigHeroRun HERO3[] = {{0, 24, 1, 0.08f, 1}};
const BigHeroRun HERO4[] = {{0, 11, 1, 0.08f, 1}};

// Takes the length from the array type, so runCount follows when a run is added.
template <int N>
constexpr int count(const BigHeroRun (&)[N]) {
	return N;
}

}  // namespace

// Hero 2 gives 0.64 + 0.64 + 0.72 + 0.4 + 0.18 = 2.58 s, equal to kJumpCycle; change either and
// the frames drift away from the jump.
float BigHeroInfo::cycle() const {
	float total = 0.0f;
	for (int i = 0; i < runCount; ++i)
		total += runs[i].duration();
	return total;
}

const BigHeroInfo BigHeroTables::BIG_HEROES[kHeroes] = {
    {"hero_big_0_%d.png", mv::Vec2(0.0f, 0.0f), 0.8f, HERO0, count(HERO0)},
    {"hero_big_1_%d.png", mv::Vec2(27.0f, -32.0f), 1.0f, HERO1, count(HERO1)},
    {"hero_big_2_%d.png", mv::Vec2(0.0f, -40.0f), 1.0f, HERO2, count(HERO2)},
    {"hero_big_3_%d.png", mv::Vec2(50.0f, -40.0f), 1.22f, HERO3, count(HERO3)},
    {"hero_big_4_%d.png", mv::Vec2(-19.0f, -36.0f), 1.0f, HERO4, count(HERO4)},
};

const char* const BigHeroTables::HERO_SELECT_SOUND[kHeroes] = {
    "m_hero_select_1", "m_hero_select_2", "m_hero_select_3", "m_hero_select_4", "m_hero_select_5",
};
