/*
 * Adds an analytics manager to the services scene and provides one AnalyticsFiles object for its
 * three kinds of reports. Tests then read back what was written through Reported(), as short lines
 * that are easy to compare.
 */
#pragma once

#include "base/text.h"
#include "platform/analytics/analytics_files.h"
#include "services/analytics/analytic_manager.h"
#include "services/services_scene.h"

namespace korvalen {

// A services scene whose analytics go to files.
struct ReportingScene : ServicesScene {
    AnalyticsFiles files{folder / "analytics", clock};
    AnalyticManager& analytics = scene.Root().AddChild("AnalyticManager").Add<AnalyticManager>();

    ReportingScene() {
        scene.Services().Provide<EventAnalytics>(files);
        scene.Services().Provide<DesignAnalytics>(files);
        scene.Services().Provide<Attribution>(files);
    }
    // Runs before files is destroyed, whereas the base class and its scene would go after it.
    // Clearing here means that the scene's objects never outlive the files they report to.
    ~ReportingScene() { scene.Clear(); }

    // The lines of one of the files, without their braces, quotes and times.
    std::vector<std::string> Reported(const std::string& service) const {
        std::vector<std::string> lines =
            NonEmptyLines(ReadFile(folder / "analytics" / (service + ".jsonl")).value_or(""));
        for (std::string& line : lines) {
            // Rebuilds the exact text of the time field so it can be cut out, which must happen
            // while the quotes are still there. A line {"time":"T","a":"b"} becomes {,"a":"b"},
            // then ,a:b and at last a:b.
            const std::string time = R"("time":")" + DataNode::Parse(line, service)["time"].AsString() + '"';
            line.erase(line.find(time), time.size());
            std::erase_if(line,
                          [](char character) { return character == '"' || character == '{' || character == '}'; });
            std::ranges::replace(line, ',', ' ');
            line = std::string(Trimmed(line));
        }
        return lines;
    }
};

}  // namespace korvalen
