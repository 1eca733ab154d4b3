#include "arcade_menus/store/cell.h"

namespace korvalen::arcade {

void Cell::Init(const std::string& /*sku*/, int /*index*/, ItemType /*type*/) {}
void Cell::OnSpinnerButtonPressed() {}

}  // namespace korvalen::arcade
