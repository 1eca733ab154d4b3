/*
 * Turns each report into a JSON record and appends it to the file of the service it was meant for.
 * Only named events obey the collection switch, which is on at first, goes off in
 * RepairDependencies and comes back with EnableCollection. The other two files are written
 * regardless.
 */
#include "platform/analytics/analytics_files.h"

#include <nlohmann/json.hpp>

#include "base/log.h"

namespace korvalen {

using nlohmann::json;

namespace {

json Describe(const char* kind, const DesignAnalytics::Trade& trade) {
    return {{"kind", kind},
            {"currency", trade.currency},
            {"amount", trade.amount},
            {"item_type", trade.itemType},
            {"item_id", trade.itemID}};
}

}  // namespace

AnalyticsFiles::AnalyticsFiles(const Path& folder, const Clock& clock)
    : _folder(folder),
      _events(folder / "events.jsonl", clock),
      _design(folder / "design.jsonl", clock),
      _attribution(folder / "attribution.jsonl", clock) {}

bool AnalyticsFiles::AreDependenciesAvailable() const {
    // With an error code the check does not throw, and a folder that cannot be examined counts as
    // missing.
    std::error_code unknown;
    return is_directory(_folder, unknown);
}

void AnalyticsFiles::RepairDependencies(std::function<void()> onComplete) {
    _isCollecting = false;
    try {
        CreateFolder(_folder);
    } catch (const FileError& error) {
        log::Warning("{}", error.what());
    }
    // Called before this method returns, and also when the folder could not be made, so the caller
    // has to ask AreDependenciesAvailable again. It must not be empty.
    onComplete();
}

void AnalyticsFiles::LogEvent(const std::string& name, const Parameters& parameters) {
    if (!_isCollecting) return;
    json record{{"event", name}};
    for (const auto& parameter : parameters) {
        // Visiting keeps the type of the value: the number 3 is written as 3 and the string as
        // "3". Without parameters the record has no such key.
        std::visit([&](const auto& value) { record["parameters"][parameter.first] = value; }, parameter.second);
    }
    _events.Append(std::move(record));
}

void AnalyticsFiles::Initialize() {
    _design.Append({{"kind", "session"}});
}

void AnalyticsFiles::LogDesign(const std::string& path) {
    _design.Append({{"kind", "design"}, {"path", path}});
}

void AnalyticsFiles::LogCompletion(const std::vector<std::string>& levels) {
    _design.Append({{"kind", "progression"}, {"status", "complete"}, {"levels", levels}});
}

void AnalyticsFiles::LogBusiness(const Trade& trade, const std::string& cartType) {
    json record = Describe("business", trade);
    record["cart_type"] = cartType;
    _design.Append(std::move(record));
}

void AnalyticsFiles::LogResource(Flow flow, const Trade& trade) {
    json record = Describe("resource", trade);
    record["flow"] = flow == Flow::Source ? "source" : "sink";
    _design.Append(std::move(record));
}

void AnalyticsFiles::Track(const std::string& token, const std::optional<Revenue>& revenue) {
    json record{{"token", token}};
    // Without revenue both keys are absent, which keeps that case apart from an amount of zero.
    if (revenue) record.update({{"revenue", revenue->amount}, {"currency", revenue->currency}});
    _attribution.Append(std::move(record));
}

}  // namespace korvalen
