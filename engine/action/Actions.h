// Actions: every action the game can run, in one include.
#pragma once

#include "action/Action.h"
#include "action/CompositeActions.h"
#include "action/EaseActions.h"
#include "action/Easing.h"
#include "action/InstantActions.h"
#include "action/IntervalActions.h"
#include "action/ProgressTarget.h"
#include "action/SplineActions.h"
