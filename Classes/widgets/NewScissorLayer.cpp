#include "widgets/NewScissorLayer.h"

#include "renderer/Renderer.h"

NewScissorLayer* NewScissorLayer::create() {
	return mv::createAutoreleased<NewScissorLayer>();
}

mv::Rect NewScissorLayer::viewRectIn(const mv::AffineTransform& world) const {
	const mv::Size size = getContentSize();
	return world.applyToRect(mv::Rect(0.0f, 0.0f, size.width, size.height));
}

mv::Rect NewScissorLayer::getViewRect() const {
	return viewRectIn(nodeToWorldTransform());
}

bool NewScissorLayer::beforeDraw(mv::Renderer& renderer, const mv::AffineTransform& world) {
	const mv::Rect view = viewRectIn(world);
	// The renderer already intersects with the clip in force; a miss is
	// caught here so that nothing is pushed and nothing inside is walked.
	m_clipActive = view.intersects(renderer.currentScissor());
	if (m_clipActive) renderer.pushScissor(view);
	return m_clipActive;
}

void NewScissorLayer::afterDraw(mv::Renderer& renderer) {
	if (m_clipActive) renderer.popScissor();
}

void NewScissorLayer::visit(mv::Renderer& renderer, const mv::AffineTransform& parent, uint8_t parentOpacity,
                            mv::Color3B parentColor) {
	if (!isVisible()) return;
	if (beforeDraw(renderer, parent.concat(nodeToParentTransform()))) {
		Layer::visit(renderer, parent, parentOpacity, parentColor);
	}
	afterDraw(renderer);
}
