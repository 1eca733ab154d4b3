#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace korvalen {

class DataManager;

// Tells the player of trouble with the saved profile, or with the changes kept for the server, as soon as there is a
// screen to say it on and no match to spoil.
class ProfileNotices final : public Component {
public:
    explicit ProfileNotices(DataManager& profile);

private:
    void Update() override;

    std::deque<std::string> _untold;
    bool _isJournalChecked = false;
};

}  // namespace korvalen
