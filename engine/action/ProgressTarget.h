// ProgressTarget: what a progress action drives. A node that shows a
// percentage (the progress timer) implements it; ProgressTo and
// ProgressFromTo find it on their target with a cast.
#pragma once

namespace mv {

class ProgressTarget {
public:
	virtual ~ProgressTarget() = default;

	// The shown percentage, 0..100.
	virtual float getPercentage() const = 0;
	virtual void setPercentage(float percentage) = 0;
};

}  // namespace mv
