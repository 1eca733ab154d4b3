/*
 * Keeps the shared texts and its own name filter together for the panel that edits the name.
 */
#pragma once

#include "engine/scene/component.h"
#include "frontend/menu/widgets/profanity_filter.h"

namespace korvalen {

struct ProfileTexts;

// The player's record, and the field in which they change their name.
class ProfilePanel final : public Component {
public:
    static constexpr size_t kShortestName = 3;
    // Enforced by the input field's characterLimit, whereas the shortest length is checked when
    // editing ends.
    static constexpr size_t kLongestName = 16;

    ProfilePanel(ProfileTexts& texts, ProfanityFilter filter) : _texts(texts), _profanityFilter(std::move(filter)) {}

    static ProfilePanel& Build(SceneObject& parent, ProfileTexts& texts);

private:
    void OnEnable() override;
    void OnPlayerNameInputField_EndEdit(const std::string& typed);
    void Refuse(const std::string& reason);

    // Held by reference, so the texts must outlive the panel.
    ProfileTexts& _texts;
    ProfanityFilter _profanityFilter;
};

}  // namespace korvalen
