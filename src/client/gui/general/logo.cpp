/*
 * Spells the name as a tilted row of K, a spinning ball and the other letters, all scaled from one
 * letter size.
 */
#include "client/gui/general/logo.h"

#include "client/gui/kit/kit.h"
#include "engine/math/rotation.h"

namespace korvalen {

using namespace kit;

Widget<> Logo(SceneObject& parent, float letterSize) {
    const Widget logo = Group(parent, "_logo").Size(6.4F * letterSize, 1.4F * letterSize);
    Row(logo, {.spacing = 0});
    const TextLook letters{.size = letterSize, .color = theme::kMain};
    Heading(logo, "", "K", letters).FitWidth();
    // The negative speed turns it clockwise; for letters of 190 it is 193.8 across.
    Icon(logo, "ball").Size(letterSize * 1.02F).With<Spin>(-40.0F);
    Heading(logo, "", "RVALEN", letters).FitWidth();
    logo->SetLocalRotation(AngleAxis(3, kForward));
    return logo;
}

}  // namespace korvalen
