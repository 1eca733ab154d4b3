#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace korvalen {

// Replaces a list's rows by one for each entry: `FillList(content, requests, &RequestRow::SetRequestRow)`.
template <class Row, class Entry, class... More>
void FillList(SceneObject& content, const std::vector<Entry>& entries, void (Row::*set)(const Entry&, More...),
              More... more) {
    content.DestroyChildren();
    for (const Entry& entry : entries) (Row::Build(content).*set)(entry, more...);
}

}  // namespace korvalen
