#pragma once

// The whole kit, for a layout file.
#include "client/gui/kit/containers.h"
#include "client/gui/kit/controls.h"
#include "client/gui/kit/model_portrait.h"
#include "client/gui/kit/motion.h"
#include "client/gui/kit/pictures.h"
#include "client/gui/kit/texts.h"
#include "engine/ui/canvas_group.h"
