// The styled widgets that every screen is laid out with. Each function adds a child to `parent` and returns
// its main component; place it with `.node().anchor(...).at(...).sized(...)`, or let a row or column do that.
#pragma once

#include "engine/kit/Basics.h"
#include "engine/kit/Fields.h"
#include "engine/kit/Frames.h"
#include "engine/kit/Icons.h"
#include "engine/kit/Style.h"
#include "engine/kit/ThickButton.h"
#include "engine/scene/Camera.h"
