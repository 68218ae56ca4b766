// The program's icon: the first hero leaping off a star in the night sky,
// readable from 256 px down to a window's title bar.
#include "art/Art.h"
#include "art/Palette.h"
#include "art/hero/Figure.h"

namespace assetgen {

void addIconArt(AssetSet& set) {
	set.image("icon/moonvault.png", 256, 256, [](Paint& p) {
		using namespace palette;
		p.roundedRect(8, 8, 240, 240, 48);
		p.fillVertical(skyTop, skyBottom, true);
		p.stroke(ink, 8);
		// The moon behind, and a few far stars.
		p.glow(182, 70, 70, textGold.withAlpha(0.45));
		p.circle(182, 70, 34);
		p.fill(Rgba::bytes(255, 238, 170));
		const double far[][3] = {{52, 48, 5}, {98, 30, 4}, {214, 150, 4}, {40, 120, 3}};
		for (const auto& s : far) {
			p.star(s[0], s[1], s[2] * 2, s[2], 4);
			p.fill(text);
		}
		// The star the hero leaves.
		p.glow(84, 192, 60, panelRim.withAlpha(0.5));
		p.star(84, 192, 44, 20, 5);
		p.fill(panelRim, true);
		p.stroke(ink, 5);

		hero::Pose leap;
		leap.lean = 30;
		leap.frontUpper = 150;
		leap.frontFore = 170;
		leap.backUpper = -60;
		leap.backFore = -30;
		leap.frontThigh = 80;
		leap.frontShin = 20;
		leap.backThigh = -40;
		leap.backShin = -70;
		leap.swordHand = 1;
		leap.sword = 150;
		leap.scarf = -60;
		leap.eyes = 2;
		hero::drawFigure(p, hero::look(1), leap, {150, 140, 1.25, 4.0, false});
	});
}

}  // namespace assetgen
