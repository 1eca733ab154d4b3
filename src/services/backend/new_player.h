#pragma once

namespace korvalen {

// Says in the log whether the profile was made by this run, and returns that.
bool LogWhetherNewPlayer();

}  // namespace korvalen
