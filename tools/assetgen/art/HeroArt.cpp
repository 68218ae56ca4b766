// The five heroes in play ("ninja1".."ninja5", one atlas each: only the
// chosen hero's is loaded, so every frame a playing hero needs is in its
// own atlas), the big-kill whirl in "gamescene0" and the menu heroes.
#include <cmath>
#include <string>

#include <cairo.h>

#include "art/Art.h"
#include "art/hero/BigHeroes.h"
#include "art/hero/Effects.h"
#include "art/hero/Figure.h"
#include "art/hero/Poses.h"

namespace assetgen {

namespace {

std::string num(int n) {
	return std::to_string(n);
}

// The figure's silhouette in the current source colour, spread by `radius`
// pixels: the mask painted at offsets round a circle.
void spreadSilhouette(cairo_t* cr, cairo_pattern_t* figure, double radius) {
	constexpr int kSteps = 16;
	for (int i = 0; i < kSteps; ++i) {
		const double a = 2 * M_PI * i / kSteps;
		cairo_save(cr);
		cairo_translate(cr, radius * std::cos(a), radius * std::sin(a));
		cairo_mask(cr, figure);
		cairo_restore(cr);
	}
}

// A playing hero is small against busy courses, arenas and the HUD: its
// frames carry a pale rim and a soft glow round the outline so it stays easy
// to find. The menu heroes are drawn large on plain panels and go without.
void addBody(AssetSet& set, const std::string& atlas, const std::string& name, int hero, const hero::Pose& pose) {
	const int s = hero::frames(hero).bodySize;
	set.frame(atlas, name, s, s, [hero, pose](Paint& p) {
		cairo_t* cr = p.cr();
		cairo_push_group(cr);
		hero::drawFigure(p, hero::look(hero), pose, hero::bodyPlace(hero));
		cairo_pattern_t* figure = cairo_pop_group(cr);
		const Rgba glow = hero::look(hero).main.shade(0.7);
		cairo_set_source_rgba(cr, glow.r, glow.g, glow.b, 0.28);
		spreadSilhouette(cr, figure, 4.5);
		cairo_set_source_rgba(cr, 1, 1, 1, 0.65);
		spreadSilhouette(cr, figure, 2.2);
		cairo_set_source(cr, figure);
		cairo_paint(cr);
		cairo_pattern_destroy(figure);
	});
}

void addHero(AssetSet& set, int h) {
	const std::string atlas = "ninja" + num(h);
	const hero::HeroFrames& f = hero::frames(h);
	const std::string n = num(h);
	addBody(set, atlas, "ninjastand_" + n + ".png", h, hero::standPose(h));
	for (int k = 1; k <= f.jump; ++k)
		addBody(set, atlas, "ninjajump_" + n + "_" + num(k) + ".png", h, hero::jumpPose(h, k));
	for (int k = 0; k < f.killSmall; ++k) {
		addBody(set, atlas, "ninjakillsmall_" + n + "_" + num(k) + ".png", h, hero::killSmallPose(h, k));
	}
	for (int k = 0; k < f.killBig; ++k) {
		addBody(set, atlas, "ninjakillbig_" + n + "_" + num(k) + ".png", h, hero::killBigPose(h, k));
	}
	const hero::Size light = hero::swordLightSize(h);
	for (int k = 0; k < f.light; ++k) {
		set.frame(atlas, "swordjump_" + n + "_" + num(k) + ".png", light.w, light.h,
		          [h, k](Paint& p) { hero::drawSwordLight(p, h, k); });
	}
	// Shared by every hero, so a copy goes in each hero's atlas, in its colour.
	set.frame(atlas, "swordkillsmall1.png", hero::kKillFlashSize.w, hero::kKillFlashSize.h,
	          [h](Paint& p) { hero::drawKillFlash(p, h); });
	set.frame(atlas, "ninja_direct.png", hero::kDirectSize.w, hero::kDirectSize.h,
	          [h](Paint& p) { hero::drawDirectionMarker(p, h); });
}

}  // namespace

void addHeroArt(AssetSet& set) {
	for (int h = 1; h <= 5; ++h)
		addHero(set, h);
	constexpr int kSwordFrames = 7;
	for (int k = 0; k < kSwordFrames; ++k) {
		set.frame("gamescene0", "ninja_kill_big_sword_" + num(k) + ".png", hero::kBigSwordSize.w, hero::kBigSwordSize.h,
		          [k](Paint& p) { hero::drawBigSword(p, k, kSwordFrames); });
	}
	hero::addBigHeroes(set);
}

}  // namespace assetgen
