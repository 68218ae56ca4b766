// The tutorial's step tables: where each hint goes and what a tap does.
#include "play/TutorialLayer.h"

using Rule = TutorialLayer::TouchRule;
using Then = TutorialLayer::Then;

// clang-format off
const int TutorialLayer::TOUCH_POSITION[kStepCount][8] = {
	//   R    hx   hy   px   py   ax   ay   rot
	{ 160, 480, 310, 480, 130, 480, 240,  -90},  // 0  login (main scene)
	{ 160, 500, 620, 490, 410, 500, 540,  -90},  // 1  lives
	{ 160, 480,  80, 480, 260, 480, 180,   90},  // 2  start
	{  80, 450,  60, 450, 230, 450, 150,   90},  // 3  choose a hero (hero screen)
	{ 120, 880, 320, 720, 380, 720, 320,    0},  // 4  play
	{2000, 480, 320, 600, 200, 509, 289, -135},  // 5  jump (in play)
	{2000, 480, 320, 600, 200, 509, 289, -135},  // 6  kill all
	{2000, 480, 320, 620, 200, 559, 289, -135},  // 7  kill all, again
	{ 100, 870, 450, 500, 450, 750, 450,    0},  // 8  checkpoints
	{ 200, 830, 570, 650, 465, 700, 555,  -45},  // 9  time
	{ 100, 460,  50, 400, 200, 400, 140,   45},  // 10 auto jump
	{  80, 100,  70, 300, 200, 200, 120,  135},  // 11 achievements (main scene, second visit)
	{  80,  60, 500, 330, 380, 130, 450, -135},  // 12 gifts
	{  80,  65, 390, 265, 390, 160, 390,  180},  // 13 fourth prop (hero screen, second visit)
	{  80, 260, 400, 520, 400, 420, 400,  180},  // 14 buy it
	{ 100, 340,  50, 280, 200, 280, 140,   45},  // 15 add time (in play)
	{  80, 690, 400, 590, 470, 590, 400,    0},  // 16 achievement list
	{  80, 250,  70, 275, 230, 275, 150,   90},  // 17 ranking
	{ 100, 220,  50, 260, 200, 215, 140,   45},  // 18 magnet (in play)
	{  80, 480, 320, 480, 320, 100, 100,    0},  // 19 welcome (main scene, first visit)
	{  80, 200,  50, 100, 100, 100, 100,    0},  // 20 never shown
	{ 100, 100,  50, 260, 200, 180, 140,  135},  // 21 double score (in play)
};

const TutorialLayer::StepRule TutorialLayer::STEP_RULES[kStepCount] = {
	// picture                     offset  placed arrow  sweep  touch          next   then        clock
	{"tutorial_login.png",         1,  1,  true,  true,    0.0f, Rule::Anywhere, 12,    Then::Show, false},  // 0
	{"tutorial_life.png",          1,  2,  true,  true,    0.0f, Rule::Anywhere, 2,     Then::Show, false},  // 1
	{"tutorial_start.png",         1,  0,  true,  true,    0.0f, Rule::Hole,     kStay, Then::Show, false},  // 2
	{"tutorial_choosehero.png",    1,  0,  true,  true,  450.0f, Rule::Hole,     4,     Then::Show, false},  // 3
	{"tutorial_click.png",         2,  1,  true,  true,    0.0f, Rule::Hole,     kStay, Then::Show, false},  // 4
	{"tutorial_jump.png",          0,  0,  true,  true,    0.0f, Rule::Hole,     kStay, Then::Show, false},  // 5
	{"tutorial_killall.png",       0,  0,  true,  true,    0.0f, Rule::Hole,     kStay, Then::Show, false},  // 6
	{"tutorial_killall2.png",      0,  0,  true,  true,    0.0f, Rule::Hole,     kStay, Then::Show, false},  // 7
	{"tutorial_cp.png",            1,  1,  true,  true,    0.0f, Rule::Anywhere, 9,     Then::Show, false},  // 8
	{"tutorial_time.png",          1,  1,  true,  true,    0.0f, Rule::Anywhere, 10,    Then::Show, false},  // 9
	{"tutorial_prop.png",         -1, -1,  true,  true,    0.0f, Rule::Hole,     kNoStep, Then::Hide, true},  // 10
	{"tutorial_click.png",         1,  0,  true,  true,    0.0f, Rule::Hole,     kStay, Then::Show, false},  // 11
	{"tutorial_gift.png",          1,  2,  true,  true,    0.0f, Rule::Anywhere, 13,    Then::Hide, false},  // 12
	{"tutorial_click.png",         0,  1,  true,  true,    0.0f, Rule::Hole,     kStay, Then::Show, false},  // 13
	{"tutorial_click.png",         0,  1,  true,  true,    0.0f, Rule::Hole,     15,    Then::Hide, false},  // 14
	{"tutorial_prop.png",         -1, -1,  true,  true,    0.0f, Rule::Hole,     kNoStep, Then::Hide, true},  // 15
	{"tutorial_click.png",         1,  2,  true,  true,    0.0f, Rule::Anywhere, 17,    Then::Show, false},  // 16
	{"tutorial_click.png",         1,  0,  true,  true,    0.0f, Rule::Hole,     kStay, Then::Show, false},  // 17
	{"tutorial_prop.png",         -1, -1,  true,  true,    0.0f, Rule::Hole,     kNoStep, Then::Hide, true},  // 18
	{"tutorial_welcome.png",       1,  1,  true,  false,   0.0f, Rule::Anywhere, 1,     Then::Show, false},  // 19
	{nullptr,                      0,  0,  false, true,    0.0f, Rule::Hole,     kStay, Then::Show, false},  // 20
	{"tutorial_prop.png",         -1, -1,  true,  true,    0.0f, Rule::Hole,     kNoStep, Then::Hide, true},  // 21
};
// clang-format on
