#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/data_node.h"
#include "base/files.h"
#include "support/child_process.h"

namespace korvalen {

// One player: the whole game in a korvalen-drive process. A command that is refused throws, and so fails the test with
// the game's own reason.
class DrivenGame {
public:
    // It draws only for shots. The options are korvalen-drive's.
    explicit DrivenGame(const Path& dataFolder, std::vector<std::string> options = {});

    // The JSON of the answer, if it has any.
    std::string Do(const std::string& command);
    DataNode Ask(const std::string& command) { return DataNode::Parse(Do(command), command); }

    // The whole answer, whether "ok" or "error".
    std::string Try(const std::string& command);

    // These wait for their widget or text first.
    void Tap(const std::string& name);
    void TapText(const std::string& text);

    // Replaces a short entry in a text field, and presses Enter.
    void Submit(const std::string& field, const std::string& text);

    // Prepares and gives a waiting command a second, again and again until it succeeds.
    void Retry(const std::string& command, const std::function<void()>& prepare);

    void Wait(const std::string& name) { Await("wait", name); }
    void WaitGone(const std::string& name) { Await("wait-gone", name); }
    void WaitText(const std::string& part) { Await("wait-text", Quoted(part)); }
    void WaitTextGone(const std::string& part) { Await("wait-text-gone", Quoted(part)); }

    std::vector<std::string> Texts() { return Ask("texts").As<std::vector<std::string>>(); }
    std::vector<std::string> Widgets() { return Ask("widgets").As<std::vector<std::string>>(); }

    // Throws unless the game ends cleanly, which under the sanitizers includes leaking nothing.
    void Quit();
    void Kill();

private:
    static std::string Quoted(const std::string& text) { return '"' + text + '"'; }
    void Await(const std::string& command, const std::string& subject);

    ChildProcess _process;
};

}  // namespace korvalen
