#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/scene_object.h"

namespace korvalen {

// Fills a canvas with one of each of the kit's widgets, as busy as any menu gets. Returns its list of 200 rows.
ui::ScrollView& BuildKitGallery(SceneObject& canvas);

}  // namespace korvalen
