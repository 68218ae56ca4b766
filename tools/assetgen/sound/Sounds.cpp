/*
 * Registers every sound with the asset set, the effects from a fixed name table and the music from
 * the track list. What it registers are functions that make samples, not the samples, and
 * writeSound calls such a function when it writes a sound.
 */
#include <string>

#include "art/Art.h"
#include "sound/Effects.h"
#include "sound/Music.h"

namespace assetgen {

namespace {

using synth::Samples;

// A plain function pointer is enough, since the lambdas for the five heroes capture nothing and
// convert to one. That also lets the table be constexpr.
struct EffectEntry {
	const char* name;
	Samples (*make)();
};

// Every effect the game plays or preloads, by name ("sound/<name>.mp3").
// "m_cool" is only ever preloaded; it still gets its own jingle.
constexpr EffectEntry kEffects[] = {
    {"m_button", synth::buttonClick},
    {"m_button_set_sound", synth::buttonToggle},
    {"m_show", synth::dialogShow},
    {"m_level_up", synth::levelUp},
    {"m_cost_life", synth::costLife},
    {"m_hero_select_1", [] { return synth::heroSelect(1); }},
    {"m_hero_select_2", [] { return synth::heroSelect(2); }},
    {"m_hero_select_3", [] { return synth::heroSelect(3); }},
    {"m_hero_select_4", [] { return synth::heroSelect(4); }},
    {"m_hero_select_5", [] { return synth::heroSelect(5); }},
    {"m_gems_toTop", synth::gemsToTop},
    {"m_life_toTop", synth::lifeToTop},
    {"m_reward_show", synth::rewardShow},
    {"m_reward_fly", synth::rewardFly},
    // "sound/m_num_add%s.mp3" with an empty suffix.
    {"m_num_add", synth::numberTick},
    {"m_show_setting", synth::settingsShow},
    {"m_stand", synth::landOnPlanet},
    {"m_bug_die", synth::bigBugBoom},
    {"m_cannon_in", synth::cannonIn},
    {"m_cannon_out", synth::cannonOut},
    {"m_jump", synth::jumpWhoosh},
    {"m_kill_big", synth::hitBig},
    {"m_kill_small", synth::slashSmall},
    {"m_kill_small_1", synth::squishSmall},
    {"m_lose", synth::loseSting},
    {"m_good", synth::praiseGood},
    {"m_cool", synth::praiseCool},
    {"m_greatjob", synth::praiseGreatJob},
    {"m_perfect", synth::praisePerfect},
    {"m_checkpoint", synth::checkpointChime},
    {"m_end_money", synth::endMoney},
    {"m_gamenewhighscore", synth::newHighScore},
};

}  // namespace

// The last argument separates effects (false) from music (true), and writeSound chooses the
// encoder by such a flag, not by the extension. Keep the two in agreement: ".mp3" with false,
// ".ogg" with true.
void addSounds(AssetSet& set) {
	for (const EffectEntry& e : kEffects)
		set.sound(std::string("sound/") + e.name + ".mp3", e.make, false);
	for (const synth::Track& track : synth::musicTracks()) {
		// The lambda refers to the row in the static table, not to the loop variable, so it stays
		// valid after this function returns.
		set.sound(
		    track.path, [&track] { return synth::renderLoop(track); }, true);
	}
}

}  // namespace assetgen
