#pragma once

#include "platform/analytics/analytics_services.h"
#include "platform/analytics/json_lines.h"

namespace korvalen {

// Stands for all three services, and keeps what they are told on this machine: in events.jsonl, design.jsonl and
// attribution.jsonl. The one thing it depends on is its folder.
class AnalyticsFiles final : public EventAnalytics, public DesignAnalytics, public Attribution {
public:
    AnalyticsFiles(const Path& folder, const Clock& clock);

    bool AreDependenciesAvailable() const override;
    void RepairDependencies(std::function<void()> onComplete) override;
    void EnableCollection() override { _isCollecting = true; }
    void LogEvent(const std::string& name, const Parameters& parameters) override;

    void Initialize() override;
    void LogDesign(const std::string& path) override;
    void LogCompletion(const std::vector<std::string>& levels) override;
    void LogBusiness(const Trade& trade, const std::string& cartType) override;
    void LogResource(Flow flow, const Trade& trade) override;

    void Track(const std::string& token, const std::optional<Revenue>& revenue) override;

private:
    Path _folder;
    JsonLines _events;
    JsonLines _design;
    JsonLines _attribution;
    bool _isCollecting = true;
};

}  // namespace korvalen
