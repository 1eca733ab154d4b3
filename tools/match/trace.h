#pragma once

#include <string>

namespace korvalen::sim {
class Frame;
}

namespace korvalen::match {

// Where the bodies were, as CSV for plotting. `body` is "ball" or a seat, and `state` the gameplay's: 4 is play.
class Trace {
public:
    void Add(const sim::Frame& frame);

    const std::string& Text() const { return _text; }

private:
    std::string _text = "seed,tick,state,body,team,x,y,z\n";
};

}  // namespace korvalen::match
