// PropMenu: the row of four prop buttons in the bottom-left corner of the
// play screen: double score, magnet, add time and auto jump, left to right.
//
// Each slot shows how many of its prop the player owns (Props). Tapping a
// button spends one unit and switches the prop on in the run state
// (GameController); a refill bar over the button empties and refills over the
// prop's duration, dimming as it goes. A slot whose count is below 1 is
// greyed, with an empty bar and no count. Every successful use saves the
// props. The prop flags are switched off again by the game menu layer's
// count-down, not here; each frame a slot whose prop is off and whose count is
// above 0 gets its bar back to ready.
//
// Refusals: a prop without a unit; double score, magnet and auto jump while
// they run; auto jump while the hero is not standing or stands in a big
// cannon, and while the first play's tutorial is at another step than its
// auto-jump hint (a tap at that hint moves the tutorial on even when the use
// is then refused). A refused tap changes nothing else.
//
// Prompts: once per install, the first time the hero stands while the player
// owns add time, magnet or double score (in that order, one at a time), the
// menu shows that prop's tutorial hint over its button, freezes the clock and
// saves the props and the tutorial marks. Using the prop closes the hint and
// starts the clock again. A hint waits while another hint shows or the first
// play's tutorial runs, and the next one waits for a later standing.
//
// Made by the game menu layer as its child, at its resting spot 100 points
// from the screen's left edge and 10 above the bottom. The clock, the
// checkpoint banner and the add-time flash are the layer's: the clock and the
// banner are reached through the parent GameMenuLayer (a menu under another
// parent skips them), the clock's add-time flash through Hooks. Every tap of
// an enabled button plays "m_button", used or refused. The actions are built
// once and re-run (a refill is rebuilt only when the prop's power changed), so
// the menu's frames allocate nothing. Missing pictures are logged and leave
// safe, empty parts. Frame-loop thread only.
#pragma once

#include <functional>
#include <utility>

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class ActionInterval;
class ProgressTimer;
class Sprite;
}  // namespace mv

class Button;
class TextSprite;
class TimeUI;

class PropMenu : public mv::Node {
public:
	// --- Tables (PropMenuTables.cpp) ---

	static constexpr int kSlotCount = 4;
	// Every slot stands at this height in the menu.
	static constexpr float kSlotY = 50.0f;
	// The tutorial step of the auto-jump hint in the first play.
	static constexpr int kAutoJumpStep = 10;

	struct SlotRule {
		int kind;            // GameData::propType
		float x;             // place in the menu
		const char* button;  // the button's frame
		const char* bar;     // the refill bar's frame, drawn over the button
		int effectIndex;     // showUseProp's index
		int tutorialStep;    // the prompt step over this button, which a use closes; -1: none
	};
	// Left to right: double score, magnet, add time, auto jump.
	static const SlotRule SLOTS[kSlotCount];

	// The prompts, in the order they are checked; each shows the tutorial
	// step of its prop's slot.
	struct PromptRule {
		int kind;
		bool (*wasShown)();   // the saved mark of the prompt
		void (*markShown)();  // sets that mark
		bool (*isRunning)();  // the prop is on, so no prompt (null: never)
	};
	static constexpr int kPromptCount = 3;
	static const PromptRule PROMPTS[kPromptCount];

	// What the menu needs of the clock that is not on TimeUI's face yet; the
	// game menu layer fills it. An empty hook is skipped.
	struct Hooks {
		std::function<void()> showAddTimeEffect;  // the clock's add-time flash
	};

	// The parts of one slot (children of the menu; not owned).
	struct SlotParts {
		mv::Node* node = nullptr;
		Button* button = nullptr;
		mv::ProgressTimer* bar = nullptr;
		// Shown while the slot has units, its bar is ready and it takes taps.
		mv::Sprite* readyRim = nullptr;
		mv::Sprite* badge = nullptr;
		TextSprite* count = nullptr;  // null when its glyphs are missing
		mv::Sprite* useEffect = nullptr;
	};

	// --- Creation ---

	// Builds the four slots at the resting spot, greys those without units
	// and schedules the per-frame update. Autoreleased.
	static PropMenu* createPropMenu();
	bool initPropMenu();

	void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

	// Per frame: the prompt check, then the bar refresh.
	void update(float dt) override;

	// --- Uses (the buttons' call-backs; sender may be null) ---

	void propDoubleCallBack(Button* sender);
	void propMagnetCallBack(Button* sender);
	void propAddTimeCallBack(Button* sender);
	void propAutoCallBack(Button* sender);

	// --- Looks ---

	// Greys every slot whose count is below 1: bar empty and stopped, button
	// tinted dark, count and badge hidden. Never undoes it (reset() does).
	void checkNumber();
	// The pop of the use effect of the slot with that effect index (0..3;
	// other values do nothing).
	void showUseProp(int index);
	// The tap feedback: down to 0.8 and back in 0.2 s. Re-runs the slot's
	// own action for a button or bar of the menu; any other node gets a new one.
	void touchAction(mv::Node* node);

	// --- HUD ---

	// Enables or disables the four buttons (the clock disables them at time up).
	void setButtonEnable(bool enabled);
	// Slide in to the resting spot, or down off the bottom edge (0.5 s).
	void show();
	void hide();
	// Disables the buttons and holds the menu's update and every action of
	// its parts (so a refill keeps pace with the paused prop); resume()
	// enables the buttons and lets them run again.
	void pause();
	void resume();
	// A new run: counts redrawn; each slot with units gets its bar back to
	// ready, its count, its badge and its normal colour.
	void reset();

	// --- Parts (tests and tools) ---

	// The slot of prop kind (GameData::propType).
	const SlotParts& getParts(int kind) const;

	PropMenu();

protected:
	~PropMenu() override;

private:
	struct Slot {
		const SlotRule* rule = nullptr;
		SlotParts parts;
		mv::RefPtr<mv::ActionInterval> buttonTap;
		mv::RefPtr<mv::ActionInterval> barTap;
		mv::RefPtr<mv::ActionInterval> useEffectPop;
		mv::RefPtr<mv::ActionInterval> refill;
		float refillPower = -1.0f;  // the duration refill was built with
	};

	Slot& slotOf(int kind);
	const Slot& slotOf(int kind) const;
	void buildSlot(Slot& slot, const SlotRule& rule);
	void showCount(Slot& slot);
	// Empties the bar and refills it over power seconds while it dims.
	void startRefill(Slot& slot, float power);
	// The end of every use: tap feedback, count, greying, effect, save; and
	// the prop's prompt closed if it is the current step.
	void finishUse(Slot& slot, Button* sender);
	void checkPrompts();
	void refreshBars();
	// The ready rim of each slot: units left, bar ready, taps taken.
	void refreshRims();
	// Holds or releases the actions of the parts that run any.
	void pauseParts(bool paused);
	TimeUI* getTimeUI() const;

	Slot m_slots[kSlotCount];
	Hooks m_hooks;
	// A prompt may show at the next standing (not the one that showed the last).
	bool m_promptArmed = true;

	mv::RefPtr<mv::ActionInterval> m_slideIn;
	mv::RefPtr<mv::ActionInterval> m_slideOut;
};
