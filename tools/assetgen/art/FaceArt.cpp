// The face in the HUD corner: per hero an atlas of face parts
// ("face_<h>Project0") and an armature that moves them ("face_<h>Project.json",
// armature "face_<h>Project", movements "normal", "dead", "lost", "smile").
//
// Armature file format (ours; plain JSON, every field always present):
//
//   {
//     "format": "moonvault-armature", "version": 1,
//     "armature": "face_1Project",
//     "atlas": "face_1Project0.plist",
//     "bones": [ {"name": "root", "parent": "", "x": 0, "y": 0, "rotation": 0}, ... ],
//     "slots": [ {"name": "head", "bone": "head", "frame": "face1_head.png"}, ... ],
//     "movements": [
//       {"name": "normal", "duration": 3.0, "loop": true,
//        "tracks": [ {"bone": "eyeL", "keys": [
//          {"time": 0, "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1,
//           "opacity": 1, "frame": "face1_eye_open.png"}, ... ]} ]} ]
//   }
//
// - Units: points, x right, y up, rotation in degrees clockwise; time in seconds.
// - Bones are listed parents first. A bone's setup (x, y, rotation) is
//   relative to its parent; the armature's origin is the node's position.
// - Slots are listed in drawing order, back to front. A slot shows one frame
//   of the atlas centred on its bone (anchor 0.5, 0.5); "frame": "" starts
//   it hidden (sweat, blush, dizzy stars). Bones need no slot.
// - A track animates one bone. Its keys are sorted by time, the first at 0
//   and the last at the movement's duration. x, y and rotation are added to
//   the setup, scaleX and scaleY multiply it (and scale the bone's children),
//   opacity (0..1) fades the bone's own slot. Numbers are interpolated
//   linearly between keys; "frame" is the slot's frame from that key on until
//   the next key, and "" hides the slot.
// - Bones without a track rest at their setup, their slot on its setup frame
//   at full opacity. A looping movement starts again at time 0; one that does
//   not loop holds its last key.
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "art/Art.h"
#include "art/Palette.h"
#include "art/hero/Figure.h"

namespace assetgen {

namespace {

// --- Parts: drawn in portrait coordinates (pixels, y down, origin at the
// portrait's centre) and cut into frames centred on each part. ---

struct Part {
	std::string bone;  // also the slot name
	std::string parent;
	double x, y;  // centre, portrait coordinates
	int w, h;
	std::string frame;  // setup frame (without the hero prefix)
};

std::string prefix(int h) {
	return "face" + std::to_string(h) + "_";
}

const Rgba kInk = palette::ink;

void inkStroke(Paint& p, double w) {
	p.stroke(kInk, w);
}

// The skin or cloth the mouth sits on decides how the mouth is drawn.
enum class MouthOn { Skin, Cloth, Iron };

MouthOn mouthOn(int h) {
	return h == 1 || h == 3 ? MouthOn::Cloth : h == 4 ? MouthOn::Iron : MouthOn::Skin;
}

Rgba clothOf(int h) {
	const hero::Look& L = hero::look(h);
	return h == 1 ? L.main.shade(-0.2) : Rgba::bytes(196, 160, 40);
}

void drawBadge(Paint& p, int h) {
	const Rgba c = hero::look(h).main;
	const double cx = p.cx(), cy = p.cy(), r = p.width() * 0.5 - 2;
	p.circle(cx, cy, r);
	p.fill(kInk);
	p.circle(cx, cy, r - 2);
	p.fillVertical(c.shade(0.3), c.shade(-0.35));
	p.circle(cx, cy, r - 7);
	p.fillRadial(cx, cy - r * 0.3, r * 1.2, palette::panel.shade(0.05), palette::skyTop);
	p.circle(cx, cy, r - 7);
	p.stroke(kInk.withAlpha(0.7), 2);
}

void drawBack(Paint& p, int h) {
	const hero::Look& L = hero::look(h);
	switch (h) {
		case 1: {  // hood knot and its tails, out to the left
			const double tail1[] = {-30, 16, -50, 24, -56, 36, -44, 30, -28, 24};
			p.polygon(tail1, 5);
			p.fillVertical(L.main.shade(0.1), L.main.shade(-0.3), true);
			inkStroke(p, 2.5);
			const double tail2[] = {-30, 20, -44, 40, -40, 50, -34, 40, -24, 28};
			p.polygon(tail2, 5);
			p.fillVertical(L.main.shade(-0.1), L.main.shade(-0.4), true);
			inkStroke(p, 2.5);
			break;
		}
		case 2: {  // ponytail rising from the crown and falling to the right
			cairo_new_sub_path(p.cr());
			cairo_move_to(p.cr(), 4, -40);
			cairo_curve_to(p.cr(), 30, -56, 56, -40, 52, -6);
			cairo_curve_to(p.cr(), 50, 10, 44, 22, 40, 30);
			cairo_curve_to(p.cr(), 40, 14, 36, -8, 28, -22);
			cairo_curve_to(p.cr(), 22, -30, 12, -32, 4, -30);
			cairo_close_path(p.cr());
			p.fillVertical(L.trim.shade(0.25), L.trim.shade(-0.25), true);
			inkStroke(p, 2.5);
			p.circle(6, -36, 6);
			p.fill(L.main, true);
			inkStroke(p, 2.2);
			break;
		}
		case 4: {  // spiky hair behind the crown
			const double spikes[] = {-36, -8, -46, -24, -32, -28, -38, -46, -20, -38, -14, -56, 0,
			                         -42, 12, -58, 18,  -40, 36,  -48, 32,  -28, 46,  -22, 36,  -6};
			p.polygon(spikes, 13);
			p.fillVertical(L.trim.shade(0.3), L.trim.shade(-0.2), true);
			inkStroke(p, 2.5);
			break;
		}
		case 5: {  // fox ears on the hood
			for (int s = -1; s <= 1; s += 2) {
				const double ear[] = {s * 14.0, -30, s * 34.0, -54, s * 36.0, -20};
				p.polygon(ear, 3);
				p.fillVertical(L.main.shade(0.2), L.main.shade(-0.2), true);
				inkStroke(p, 2.5);
				const double in[] = {s * 20.0, -30, s * 32.0, -46, s * 32.0, -26};
				p.polygon(in, 3);
				p.fill(Rgba::bytes(255, 232, 244));
			}
			break;
		}
		default:
			break;
	}
}

void drawHeadBase(Paint& p, int h) {
	const hero::Look& L = hero::look(h);
	const Rgba skin = L.skin;
	switch (h) {
		case 1: {
			p.circle(0, 2, 38);
			p.fillRadial(-8, -12, 52, L.main.shade(0.3), L.main.shade(-0.3), true);
			inkStroke(p, 2.5);
			// Cloth over the lower face, then the open band round the eyes.
			p.save();
			p.circle(0, 2, 37);
			cairo_clip(p.cr());
			p.rect(-40, 8, 80, 40);
			p.fillVertical(clothOf(1).shade(0.1), clothOf(1).shade(-0.2), true);
			inkStroke(p, 2.2);
			p.restore();
			p.roundedRect(-28, -14, 56, 24, 11);
			p.fillVertical(skin.shade(0.08), skin.shade(-0.1), true);
			inkStroke(p, 2.2);
			break;
		}
		case 2: {
			p.circle(0, 4, 34);
			p.fillRadial(-6, 0, 44, skin.shade(0.1), skin.shade(-0.12), true);
			inkStroke(p, 2.5);
			// Hair cap with a fringe, locks down the sides.
			cairo_new_sub_path(p.cr());
			cairo_move_to(p.cr(), -37, 14);
			cairo_curve_to(p.cr(), -42, -24, -22, -36, 0, -36);
			cairo_curve_to(p.cr(), 22, -36, 42, -24, 37, 14);
			cairo_line_to(p.cr(), 30, 10);
			cairo_line_to(p.cr(), 27, -14);
			cairo_line_to(p.cr(), 18, -17);
			cairo_line_to(p.cr(), 12, -22);
			cairo_line_to(p.cr(), 3, -17);
			cairo_line_to(p.cr(), -5, -22);
			cairo_line_to(p.cr(), -15, -17);
			cairo_line_to(p.cr(), -25, -15);
			cairo_line_to(p.cr(), -30, 10);
			cairo_close_path(p.cr());
			p.fillVertical(L.trim.shade(0.25), L.trim.shade(-0.2), true);
			inkStroke(p, 2.5);
			// Headband with its knot.
			cairo_move_to(p.cr(), -36, -20);
			cairo_curve_to(p.cr(), -16, -28, 16, -28, 36, -20);
			p.stroke(kInk, 10);
			cairo_move_to(p.cr(), -36, -20);
			cairo_curve_to(p.cr(), -16, -28, 16, -28, 36, -20);
			p.stroke(L.main, 6);
			p.circle(-36, -18, 5);
			p.fill(L.main, true);
			inkStroke(p, 2);
			break;
		}
		case 3: {
			p.circle(0, 6, 33);
			p.fillRadial(0, 14, 44, skin.shade(0.05), skin.shade(-0.25), true);
			inkStroke(p, 2.5);
			p.save();
			p.circle(0, 6, 32);
			cairo_clip(p.cr());
			// The hat's shadow on the brow.
			p.rect(-40, -30, 80, 22);
			p.fillVertical(Rgba{0.1, 0.06, 0.18, 0.65}, Rgba{0.1, 0.06, 0.18, 0.0});
			p.rect(-40, 11, 80, 40);
			p.fillVertical(clothOf(3).shade(0.15), clothOf(3).shade(-0.2), true);
			inkStroke(p, 2.2);
			// Folds of the cloth.
			cairo_move_to(p.cr(), -24, 30);
			cairo_curve_to(p.cr(), -18, 24, -14, 20, -12, 14);
			cairo_move_to(p.cr(), 24, 30);
			cairo_curve_to(p.cr(), 18, 24, 14, 20, 12, 14);
			p.stroke(clothOf(3).shade(-0.35), 1.6);
			p.restore();
			break;
		}
		case 4: {
			p.circle(0, 4, 34);
			p.fillRadial(-6, 0, 44, skin.shade(0.05), skin.shade(-0.2), true);
			inkStroke(p, 2.5);
			p.save();
			p.circle(0, 4, 33);
			cairo_clip(p.cr());
			p.rect(-40, -34, 80, 12);
			p.fill(L.trim);
			p.rect(-40, -24, 80, 10);
			p.fill(L.main, true);
			inkStroke(p, 2.2);
			// Iron mask from the nose down.
			cairo_new_sub_path(p.cr());
			cairo_move_to(p.cr(), -40, 8);
			cairo_curve_to(p.cr(), -14, 4, 14, 4, 40, 8);
			cairo_line_to(p.cr(), 40, 50);
			cairo_line_to(p.cr(), -40, 50);
			cairo_close_path(p.cr());
			p.fillVertical(Rgba::bytes(112, 116, 140), Rgba::bytes(48, 48, 70), true);
			inkStroke(p, 2.2);
			p.restore();
			p.circle(0, 4, 34);
			inkStroke(p, 2.5);
			// Headband tails at the side.
			const double t1[] = {34, -22, 50, -30, 52, -22, 36, -14};
			p.polygon(t1, 4);
			p.fill(L.main, true);
			inkStroke(p, 2);
			break;
		}
		case 5: {
			p.circle(0, 2, 38);
			p.fillRadial(-8, -12, 52, L.main.shade(0.3), L.main.shade(-0.3), true);
			inkStroke(p, 2.5);
			p.circle(0, 8, 28);
			p.fillRadial(-4, 4, 36, skin.shade(0.1), skin.shade(-0.12), true);
			inkStroke(p, 2.2);
			// Fox marks on the cheeks.
			for (int sd = -1; sd <= 1; sd += 2) {
				for (int i = 0; i < 2; ++i) {
					cairo_move_to(p.cr(), sd * 26.0, 12.0 + i * 6);
					cairo_line_to(p.cr(), sd * 17.0, 13.0 + i * 4);
				}
			}
			p.stroke(L.main.shade(-0.1), 2.2);
			// Pink fringe.
			const double fringe[] = {-26, -2, -20, -18, -8, -21, 4,  -22, 16,  -20,
			                         26,  -4, 14,  -10, 6,  -4,  -4, -12, -14, -4};
			p.polygon(fringe, 10);
			p.fillVertical(L.main.shade(0.3), L.main.shade(-0.1), true);
			inkStroke(p, 2);
			break;
		}
		default:
			break;
	}
}

void drawFront(Paint& p, int h) {
	const hero::Look& L = hero::look(h);
	if (h == 3) {
		// The straw hat.
		cairo_new_sub_path(p.cr());
		cairo_move_to(p.cr(), -62, -6);
		cairo_line_to(p.cr(), 0, -42);
		cairo_line_to(p.cr(), 62, -6);
		cairo_curve_to(p.cr(), 30, 2, -30, 2, -62, -6);
		cairo_close_path(p.cr());
		p.fillVertical(L.trim.shade(0.3), L.trim.shade(-0.3), true);
		inkStroke(p, 2.5);
		for (int i = 1; i < 8; ++i) {
			const double x = -62 + 124.0 * i / 8;
			cairo_move_to(p.cr(), 0, -38);
			cairo_line_to(p.cr(), x, -4 + std::sin(M_PI * i / 8) * 3);
		}
		p.stroke(L.trim.shade(-0.4), 1.2);
		cairo_move_to(p.cr(), -26, -22);
		cairo_curve_to(p.cr(), -10, -17, 10, -17, 26, -22);
		p.stroke(kInk, 7);
		cairo_move_to(p.cr(), -26, -22);
		cairo_curve_to(p.cr(), -10, -17, 10, -17, 26, -22);
		p.stroke(L.main, 4);
	}
}

void drawEye(Paint& p, int h, const std::string& kind, bool left) {
	const hero::Look& L = hero::look(h);
	const double cx = p.cx(), cy = p.cy();
	if (kind == "open") {
		p.ellipse(cx, cy, 8, 10);
		p.fill(Rgba{1, 1, 1, 1}, true);
		inkStroke(p, 2.2);
		p.ellipse(cx + (left ? 1.2 : -1.2), cy + 1.5, 5.6, 7);
		p.fillRadial(cx, cy + 3, 8, L.main.shade(-0.05), L.main.shade(-0.6));
		p.ellipse(cx + (left ? 1.2 : -1.2), cy + 1.5, 3, 4);
		p.fill(kInk);
		p.circle(cx + 2, cy - 3, 2);
		p.fill(Rgba{1, 1, 1, 1});
	} else if (kind == "closed") {
		cairo_move_to(p.cr(), cx - 8, cy);
		cairo_curve_to(p.cr(), cx - 4, cy + 5, cx + 4, cy + 5, cx + 8, cy);
		inkStroke(p, 3);
	} else if (kind == "happy") {
		cairo_move_to(p.cr(), cx - 8, cy + 3);
		cairo_curve_to(p.cr(), cx - 4, cy - 6, cx + 4, cy - 6, cx + 8, cy + 3);
		inkStroke(p, 3.4);
	} else if (kind == "x") {
		cairo_move_to(p.cr(), cx - 6.5, cy - 6.5);
		cairo_line_to(p.cr(), cx + 6.5, cy + 6.5);
		cairo_move_to(p.cr(), cx + 6.5, cy - 6.5);
		cairo_line_to(p.cr(), cx - 6.5, cy + 6.5);
		inkStroke(p, 3.4);
	} else if (kind == "squeeze") {
		// ">" on the left eye, "<" on the right: screwed shut.
		const double s = left ? 1 : -1;
		cairo_move_to(p.cr(), cx - s * 7, cy - 6);
		cairo_line_to(p.cr(), cx + s * 6, cy);
		cairo_line_to(p.cr(), cx - s * 7, cy + 6);
		inkStroke(p, 3.2);
	}
}

void drawBrow(Paint& p, int h) {
	const hero::Look& L = hero::look(h);
	const Rgba c = h == 1 ? L.dark : h == 3 ? Rgba::bytes(60, 40, 30) : h == 5 ? L.main.shade(-0.65) : L.trim;
	const double cx = p.cx(), cy = p.cy();
	cairo_move_to(p.cr(), cx - 8, cy + 2);
	cairo_curve_to(p.cr(), cx - 3, cy - 2.5, cx + 3, cy - 2.5, cx + 8, cy + 1);
	p.stroke(kInk, 6);
	cairo_move_to(p.cr(), cx - 8, cy + 2);
	cairo_curve_to(p.cr(), cx - 3, cy - 2.5, cx + 3, cy - 2.5, cx + 8, cy + 1);
	p.stroke(c, 3);
}

void drawMouth(Paint& p, int h, const std::string& kind) {
	const MouthOn on = mouthOn(h);
	const double cx = p.cx(), cy = p.cy();
	const Rgba inside = on == MouthOn::Skin   ? Rgba::bytes(150, 30, 50)
	                    : on == MouthOn::Iron ? Rgba::bytes(20, 18, 30)
	                                          : clothOf(h).shade(-0.5);
	if (kind == "flat") {
		cairo_move_to(p.cr(), cx - 7, cy - 1);
		cairo_curve_to(p.cr(), cx - 3, cy + 2.5, cx + 3, cy + 2.5, cx + 7, cy - 1);
		inkStroke(p, 2.6);
	} else if (kind == "sad") {
		cairo_move_to(p.cr(), cx - 8, cy + 4);
		cairo_curve_to(p.cr(), cx - 4, cy - 3, cx + 4, cy - 3, cx + 8, cy + 4);
		inkStroke(p, 2.8);
	} else if (kind == "grin") {
		cairo_new_sub_path(p.cr());
		cairo_move_to(p.cr(), cx - 11, cy - 4);
		cairo_curve_to(p.cr(), cx - 4, cy - 2, cx + 4, cy - 2, cx + 11, cy - 4);
		cairo_curve_to(p.cr(), cx + 9, cy + 9, cx - 9, cy + 9, cx - 11, cy - 4);
		cairo_close_path(p.cr());
		p.fill(inside, true);
		if (on != MouthOn::Cloth) {
			p.save();
			cairo_clip_preserve(p.cr());
			p.rect(cx - 12, cy - 6, 24, 4.5);
			p.fill(on == MouthOn::Iron ? Rgba::bytes(200, 200, 210) : Rgba{1, 1, 1, 1});
			if (on == MouthOn::Skin) {
				p.ellipse(cx, cy + 6, 6, 3.5);
				p.fill(Rgba::bytes(240, 110, 120));
			}
			p.restore();
		}
		inkStroke(p, 2.4);
	} else if (kind == "o") {
		p.ellipse(cx, cy + 1, 5.5, 7);
		p.fill(inside, true);
		inkStroke(p, 2.4);
	}
}

void drawSweat(Paint& p) {
	const double cx = p.cx(), cy = p.cy();
	cairo_new_sub_path(p.cr());
	cairo_move_to(p.cr(), cx, cy - 8);
	cairo_curve_to(p.cr(), cx + 3, cy - 2, cx + 6, cy + 1, cx + 6, cy + 4);
	cairo_curve_to(p.cr(), cx + 6, cy + 8, cx - 6, cy + 8, cx - 6, cy + 4);
	cairo_curve_to(p.cr(), cx - 6, cy + 1, cx - 3, cy - 2, cx, cy - 8);
	cairo_close_path(p.cr());
	p.fillVertical(Rgba::bytes(200, 240, 255), Rgba::bytes(70, 160, 240), true);
	inkStroke(p, 2);
	p.ellipse(cx - 2, cy + 3, 1.4, 2.2);
	p.fill(Rgba{1, 1, 1, 0.9});
}

void drawBlush(Paint& p) {
	for (int s = -1; s <= 1; s += 2) {
		const double x = p.cx() + s * 22.0, y = p.cy();
		p.save();
		p.translate(x, y);
		p.scale(1, 0.5);
		p.glow(0, 0, 10, Rgba::bytes(255, 90, 120, 170));
		p.restore();
	}
}

void drawDizzy(Paint& p, int phase) {
	const double cx = p.cx(), cy = p.cy();
	p.ellipse(cx, cy, 26, 7);
	p.stroke(Rgba::bytes(255, 240, 150, 150), 1.6);
	for (int i = 0; i < 3; ++i) {
		const double a = (i * 120 + phase * 60) * M_PI / 180;
		const double x = cx + 26 * std::cos(a), y = cy + 7 * std::sin(a);
		p.star(x, y, 6, 2.6, 5);
		p.fill(palette::textGold, true);
		inkStroke(p, 1.5);
	}
}

// Every part of a hero's face: bone, parent, centre, size, setup frame.
std::vector<Part> partsOf(int h) {
	std::vector<Part> parts = {
	    {"badge", "root", 0, 0, 116, 116, "badge.png"},
	    {"back", "head", 0, 0, 120, 124, "back.png"},
	    {"head", "neck", 0, 0, 116, 104, "head.png"},
	    {"blush", "head", 0, 12, 64, 20, ""},
	    {"eyeL", "head", -13, 0, 24, 26, "eye_open.png"},
	    {"eyeR", "head", 13, 0, 24, 26, "eye_open.png"},
	    {"browL", "head", -13, -15, 24, 14, "brow.png"},
	    {"browR", "head", 13, -15, 24, 14, "brow.png"},
	    {"mouth", "head", 0, 21, 32, 22, "mouth_flat.png"},
	    {"front", "head", 0, 0, 132, 116, "front.png"},
	    {"sweat", "head", 30, -14, 16, 22, ""},
	    {"dizzy", "head", 0, -44, 80, 32, ""},
	};
	// Only hero 3's hat goes over the face; nothing of his shows behind it.
	std::vector<Part> kept;
	for (const Part& p : parts) {
		if (p.bone == "front" && h != 3) continue;
		if (p.bone == "back" && h == 3) continue;
		kept.push_back(p);
	}
	parts = kept;
	if (h == 3) {
		// Under the hat's brim: eyes and brows sit lower.
		for (Part& p : parts) {
			if (p.bone == "eyeL" || p.bone == "eyeR") p.y = 4;
			if (p.bone == "browL" || p.bone == "browR") p.y = -9;
			if (p.bone == "dizzy") p.y = -50;
		}
	}
	if (h != 3) {
		// Clear of the hood's rim, the fringe and the headbands.
		for (Part& p : parts) {
			if (p.bone == "browL" || p.bone == "browR") p.y = h == 1 ? -11 : -13;
		}
	}
	return parts;
}

// --- Armature text ---

// A key as written in the tracks: time, then offsets; an empty frame keeps
// the slot's setup frame.
struct Key {
	Key(double time, double dx = 0, double dy = 0, double drot = 0, double scaleX = 1, double scaleY = 1,
	    double opacity = 1, std::string f = "")
	    : t(time), x(dx), y(dy), rot(drot), sx(scaleX), sy(scaleY), op(opacity), frame(std::move(f)) {}
	double t, x, y, rot, sx, sy, op;
	std::string frame;
};

struct Track {
	std::string bone;
	std::vector<Key> keys;
};

struct Movement {
	std::string name;
	double duration;
	bool loop;
	std::vector<Track> tracks;
};

std::string fmt(double v) {
	char b[32];
	std::snprintf(b, sizeof(b), "%.3f", std::abs(v) < 5e-4 ? 0.0 : v);
	std::string s = b;
	while (s.back() == '0')
		s.pop_back();
	if (s.back() == '.') s.pop_back();
	return s;
}

std::string quote(const std::string& s) {
	return "\"" + s + "\"";
}

// The four movements; keys may leave the frame empty to keep the slot's
// setup frame, and are completed before writing.
std::vector<Movement> movementsOf(int h) {
	static const double kLost[5] = {0.67, 0.5, 0.9, 1.15, 1.32};
	static const double kSmile[5] = {1, 0.87, 1, 1, 1};
	const std::string P = prefix(h);
	const std::string open = P + "eye_open.png", closed = P + "eye_closed.png";
	const std::string sweat = P + "sweat.png", blush = P + "blush.png";
	std::vector<Movement> ms;

	{  // normal: breathing, a look about, one blink.
		Movement m{"normal", 3.0, true, {}};
		m.tracks.push_back(
		    {"neck", {{0}, {0.75, 0, 1.2, 0, 1, 1.01}, {1.5, 0, 0, 0}, {2.25, 0, 1.2, 0, 1, 1.01}, {3.0}}});
		m.tracks.push_back({"head", {{0}, {1.2, 0, 0, -3}, {1.8, 0, 0, 3}, {2.4, 0, 0, 0}, {3.0}}});
		for (const char* e : {"eyeL", "eyeR"}) {
			Track t{e,
			        {{0, 0, 0, 0, 1, 1, 1, open},
			         {2.55, 0, 0, 0, 1, 1, 1, closed},
			         {2.7, 0, 0, 0, 1, 1, 1, open},
			         {3.0, 0, 0, 0, 1, 1, 1, open}}};
			m.tracks.push_back(t);
		}
		for (const char* b : {"sweat", "blush", "dizzy"})
			m.tracks.push_back({b, {{0, 0, 0, 0, 1, 1, 0}, {3.0, 0, 0, 0, 1, 1, 0}}});
		ms.push_back(m);
	}
	{  // dead: crossed eyes, mouth agape, head reeling, stars overhead.
		Movement m{"dead", 1.0, true, {}};
		m.tracks.push_back({"neck", {{0, 0, 0, -8}, {0.5, 0, -2, 8}, {1.0, 0, 0, -8}}});
		const std::string x = P + "eye_x.png";
		for (const char* e : {"eyeL", "eyeR"})
			m.tracks.push_back({e, {{0, 0, 0, 0, 1, 1, 1, x}, {1.0, 0, 0, 0, 1, 1, 1, x}}});
		m.tracks.push_back({"browL", {{0, 0, 3, -10}, {1.0, 0, 3, -10}}});
		m.tracks.push_back({"browR", {{0, 0, 3, 10}, {1.0, 0, 3, 10}}});
		const std::string o = P + "mouth_o.png";
		m.tracks.push_back(
		    {"mouth", {{0, 0, 0, 0, 1, 1, 1, o}, {0.5, 0, 0, 0, 1.1, 0.85, 1, o}, {1.0, 0, 0, 0, 1, 1, 1, o}}});
		m.tracks.push_back(
		    {"sweat", {{0, 0, 0, 0, 1, 1, 1, sweat}, {0.5, 0, -3, 0, 1, 1, 1, sweat}, {1.0, 0, 0, 0, 1, 1, 1, sweat}}});
		m.tracks.push_back({"blush", {{0, 0, 0, 0, 1, 1, 0}, {1.0, 0, 0, 0, 1, 1, 0}}});
		const std::string d0 = P + "dizzy_0.png", d1 = P + "dizzy_1.png";
		m.tracks.push_back({"dizzy",
		                    {{0, 0, 0, 0, 1, 1, 1, d0},
		                     {0.25, 0, 0, 0, 1, 1, 1, d1},
		                     {0.5, 0, 0, 0, 1, 1, 1, d0},
		                     {0.75, 0, 0, 0, 1, 1, 1, d1},
		                     {1.0, 0, 0, 0, 1, 1, 1, d0}}});
		ms.push_back(m);
	}
	{  // lost: a wince, worried brows, a sweat drop running down.
		const double d = kLost[h - 1];
		Movement m{"lost", d, false, {}};
		m.tracks.push_back(
		    {"neck", {{0}, {d * 0.2, 0, -3, 0, 1.04, 0.94}, {d * 0.5, 0, -2, 0, 1, 0.97}, {d, 0, -2, 0, 1, 0.98}}});
		m.tracks.push_back(
		    {"head", {{0}, {d * 0.15, -2, 0, -4}, {d * 0.3, 2, 0, 4}, {d * 0.45, -1, 0, -2}, {d, 0, 0, 0}}});
		for (const char* e : {"eyeL", "eyeR"}) {
			const std::string sq = P + (e[3] == 'L' ? "eye_squeeze_l.png" : "eye_squeeze_r.png");
			m.tracks.push_back(
			    {e, {{0, 0, 0, 0, 1, 1, 1, sq}, {d * 0.55, 0, 0, 0, 1, 1, 1, open}, {d, 0, 0, 0, 1, 1, 1, open}}});
		}
		// Inner ends up: worried (rotation is clockwise).
		m.tracks.push_back({"browL", {{0, 0, 1, -20}, {d, 0, 1, -20}}});
		m.tracks.push_back({"browR", {{0, 0, 1, 20}, {d, 0, 1, 20}}});
		const std::string sad = P + "mouth_sad.png";
		m.tracks.push_back({"mouth", {{0, 0, 0, 0, 1, 1, 1, sad}, {d, 0, 0, 0, 1, 1, 1, sad}}});
		m.tracks.push_back({"sweat",
		                    {{0, 0, 4, 0, 0.4, 0.4, 0, sweat},
		                     {d * 0.2, 0, 0, 0, 1, 1, 1, sweat},
		                     {d * 0.8, 0, -10, 0, 1, 1.1, 1, sweat},
		                     {d, 0, -14, 0, 1, 1, 0, sweat}}});
		m.tracks.push_back({"blush", {{0, 0, 0, 0, 1, 1, 0}, {d, 0, 0, 0, 1, 1, 0}}});
		m.tracks.push_back({"dizzy", {{0, 0, 0, 0, 1, 1, 0}, {d, 0, 0, 0, 1, 1, 0}}});
		ms.push_back(m);
	}
	{  // smile: happy eyes, a grin, a little hop.
		const double d = kSmile[h - 1];
		Movement m{"smile", d, false, {}};
		m.tracks.push_back({"neck",
		                    {{0},
		                     {d * 0.15, 0, 4, 0, 1.06, 1.06},
		                     {d * 0.3, 0, 0, 0, 0.98, 1.02},
		                     {d * 0.45, 0, 2, 0, 1.03, 1.03},
		                     {d * 0.6, 0, 0, 0},
		                     {d, 0, 0, 0}}});
		m.tracks.push_back({"head", {{0}, {d * 0.25, 0, 0, -5}, {d * 0.5, 0, 0, 4}, {d * 0.75, 0, 0, 0}, {d}}});
		const std::string hp = P + "eye_happy.png";
		for (const char* e : {"eyeL", "eyeR"}) {
			m.tracks.push_back(
			    {e, {{0, 0, 0, 0, 1, 1, 1, hp}, {d * 0.85, 0, 0, 0, 1, 1, 1, hp}, {d, 0, 0, 0, 1, 1, 1, open}}});
		}
		m.tracks.push_back({"browL", {{0, 0, 3, 0}, {d, 0, 3, 0}}});
		m.tracks.push_back({"browR", {{0, 0, 3, 0}, {d, 0, 3, 0}}});
		const std::string grin = P + "mouth_grin.png";
		m.tracks.push_back({"mouth",
		                    {{0, 0, 0, 0, 0.8, 0.8, 1, grin},
		                     {d * 0.15, 0, 0, 0, 1.1, 1.1, 1, grin},
		                     {d * 0.3, 0, 0, 0, 1, 1, 1, grin},
		                     {d * 0.85, 0, 0, 0, 1, 1, 1, grin},
		                     {d, 0, 0, 0, 1, 1, 1, P + "mouth_flat.png"}}});
		m.tracks.push_back({"blush",
		                    {{0, 0, 0, 0, 1, 1, 0, blush},
		                     {d * 0.2, 0, 0, 0, 1, 1, 1, blush},
		                     {d * 0.8, 0, 0, 0, 1, 1, 1, blush},
		                     {d, 0, 0, 0, 1, 1, 0, blush}}});
		m.tracks.push_back({"sweat", {{0, 0, 0, 0, 1, 1, 0}, {d, 0, 0, 0, 1, 1, 0}}});
		m.tracks.push_back({"dizzy", {{0, 0, 0, 0, 1, 1, 0}, {d, 0, 0, 0, 1, 1, 0}}});
		ms.push_back(m);
	}
	return ms;
}

std::string armatureText(int h) {
	const std::string P = prefix(h);
	const std::vector<Part> parts = partsOf(h);
	// Bones: the root at the portrait's centre, the neck at the chin (the head
	// turns about it), every part's bone at the part's centre.
	struct Bone {
		std::string name, parent;
		double wx, wy;  // portrait coordinates
	};
	std::vector<Bone> bones = {{"root", "", 0, 0}, {"neck", "root", 0, 34}};
	for (const Part& p : parts)
		bones.push_back({p.bone, p.parent, p.x, p.y});
	// Parents first: the head before the parts that hang on it.
	std::vector<Bone> ordered;
	for (const char* first : {"root", "neck", "head"}) {
		for (const Bone& b : bones) {
			if (b.name == first) ordered.push_back(b);
		}
	}
	for (const Bone& b : bones) {
		if (b.name != "root" && b.name != "neck" && b.name != "head") ordered.push_back(b);
	}
	auto world = [&](const std::string& name) {
		for (const Bone& b : ordered) {
			if (b.name == name) return b;
		}
		return ordered.front();
	};

	std::string s = "{\n  \"format\": \"moonvault-armature\",\n  \"version\": 1,\n";
	s += "  \"armature\": " + quote("face_" + std::to_string(h) + "Project") + ",\n";
	s += "  \"atlas\": " + quote("face_" + std::to_string(h) + "Project0.plist") + ",\n";
	s += "  \"bones\": [\n";
	for (size_t i = 0; i < ordered.size(); ++i) {
		const Bone& b = ordered[i];
		double x = b.wx, y = b.wy;
		if (!b.parent.empty()) {
			const Bone par = world(b.parent);
			x -= par.wx;
			y -= par.wy;
		}
		s += "    {\"name\": " + quote(b.name) + ", \"parent\": " + quote(b.parent) + ", \"x\": " + fmt(x) +
		     ", \"y\": " + fmt(-y) + ", \"rotation\": 0}" + (i + 1 < ordered.size() ? ",\n" : "\n");
	}
	s += "  ],\n  \"slots\": [\n";
	for (size_t i = 0; i < parts.size(); ++i) {
		const std::string frame = parts[i].frame.empty() ? "" : P + parts[i].frame;
		s += "    {\"name\": " + quote(parts[i].bone) + ", \"bone\": " + quote(parts[i].bone) +
		     ", \"frame\": " + quote(frame) + "}" + (i + 1 < parts.size() ? ",\n" : "\n");
	}
	s += "  ],\n  \"movements\": [\n";
	const std::vector<Movement> ms = movementsOf(h);
	for (size_t mi = 0; mi < ms.size(); ++mi) {
		const Movement& m = ms[mi];
		s += "    {\"name\": " + quote(m.name) + ", \"duration\": " + fmt(m.duration) +
		     ", \"loop\": " + (m.loop ? "true" : "false") + ",\n     \"tracks\": [\n";
		for (size_t ti = 0; ti < m.tracks.size(); ++ti) {
			const Track& t = m.tracks[ti];
			std::string setupFrame;
			for (const Part& p : parts) {
				if (p.bone == t.bone && !p.frame.empty()) setupFrame = P + p.frame;
			}
			s += "      {\"bone\": " + quote(t.bone) + ", \"keys\": [\n";
			for (size_t ki = 0; ki < t.keys.size(); ++ki) {
				const Key& k = t.keys[ki];
				const std::string frame = k.frame.empty() ? setupFrame : k.frame;
				s += "        {\"time\": " + fmt(k.t) + ", \"x\": " + fmt(k.x) + ", \"y\": " + fmt(k.y) +
				     ", \"rotation\": " + fmt(k.rot) + ", \"scaleX\": " + fmt(k.sx) + ", \"scaleY\": " + fmt(k.sy) +
				     ", \"opacity\": " + fmt(k.op) + ", \"frame\": " + quote(frame) + "}" +
				     (ki + 1 < t.keys.size() ? ",\n" : "\n");
			}
			s += std::string("      ]}") + (ti + 1 < m.tracks.size() ? ",\n" : "\n");
		}
		s += std::string("     ]}") + (mi + 1 < ms.size() ? ",\n" : "\n");
	}
	s += "  ]\n}\n";
	return s;
}

// Registers one part frame: the drawing happens in portrait coordinates.
void addPart(AssetSet& set, const std::string& atlas, const std::string& name, const Part& part,
             std::function<void(Paint&)> draw, bool portrait) {
	set.frame(atlas, name, part.w, part.h, [part, draw, portrait](Paint& p) {
		p.save();
		if (portrait) p.translate(part.w * 0.5 - part.x, part.h * 0.5 - part.y);
		draw(p);
		p.restore();
	});
}

void addFace(AssetSet& set, int h) {
	const std::string atlas = "face_" + std::to_string(h) + "Project0";
	const std::string P = prefix(h);
	for (const Part& part : partsOf(h)) {
		const std::string& b = part.bone;
		if (b == "badge") {
			addPart(
			    set, atlas, P + "badge.png", part, [h](Paint& p) { drawBadge(p, h); }, false);
		} else if (b == "back") {
			addPart(
			    set, atlas, P + "back.png", part, [h](Paint& p) { drawBack(p, h); }, true);
		} else if (b == "head") {
			addPart(
			    set, atlas, P + "head.png", part, [h](Paint& p) { drawHeadBase(p, h); }, true);
		} else if (b == "front") {
			addPart(
			    set, atlas, P + "front.png", part, [h](Paint& p) { drawFront(p, h); }, true);
		} else if (b == "blush") {
			addPart(
			    set, atlas, P + "blush.png", part, [](Paint& p) { drawBlush(p); }, false);
		} else if (b == "eyeL") {
			// Both eyes share the frames but the screwed-shut pair.
			for (const char* k : {"open", "closed", "happy", "x"}) {
				addPart(
				    set, atlas, P + "eye_" + k + ".png", part, [h, k](Paint& p) { drawEye(p, h, k, true); }, false);
			}
			addPart(
			    set, atlas, P + "eye_squeeze_l.png", part, [h](Paint& p) { drawEye(p, h, "squeeze", true); }, false);
			addPart(
			    set, atlas, P + "eye_squeeze_r.png", part, [h](Paint& p) { drawEye(p, h, "squeeze", false); }, false);
		} else if (b == "browL") {
			addPart(
			    set, atlas, P + "brow.png", part, [h](Paint& p) { drawBrow(p, h); }, false);
		} else if (b == "mouth") {
			for (const char* k : {"flat", "sad", "grin", "o"}) {
				addPart(
				    set, atlas, P + "mouth_" + k + ".png", part, [h, k](Paint& p) { drawMouth(p, h, k); }, false);
			}
		} else if (b == "sweat") {
			addPart(
			    set, atlas, P + "sweat.png", part, [](Paint& p) { drawSweat(p); }, false);
		} else if (b == "dizzy") {
			addPart(
			    set, atlas, P + "dizzy_0.png", part, [](Paint& p) { drawDizzy(p, 0); }, false);
			addPart(
			    set, atlas, P + "dizzy_1.png", part, [](Paint& p) { drawDizzy(p, 1); }, false);
		}
	}
	set.file("face_" + std::to_string(h) + "Project.json", armatureText(h));
}

}  // namespace

void addFaceArt(AssetSet& set) {
	for (int h = 1; h <= 5; ++h)
		addFace(set, h);
}

}  // namespace assetgen
