#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The three services that the game reports to. Main thread only; no report waits or fails.
namespace korvalen {

// Takes named events with named parameters.
class EventAnalytics {
public:
    using Parameters = std::map<std::string, std::variant<std::string, int>>;

    virtual bool AreDependenciesAvailable() const = 0;
    virtual void RepairDependencies(std::function<void()> onComplete) = 0;
    virtual void EnableCollection() = 0;

    virtual void LogEvent(const std::string& name, const Parameters& parameters = {}) = 0;

protected:
    ~EventAnalytics() = default;
};

// Takes events about the game's design, its progression and its economy.
class DesignAnalytics {
public:
    enum class Flow { Source, Sink };

    struct Trade {
        std::string currency;
        int amount = 0;  // of real money, in cents
        std::string itemType;
        std::string itemID;
    };

    virtual void Initialize() = 0;

    // The steps of the path are separated by colons.
    virtual void LogDesign(const std::string& path) = 0;
    virtual void LogCompletion(const std::vector<std::string>& levels) = 0;
    virtual void LogBusiness(const Trade& trade, const std::string& cartType) = 0;
    virtual void LogResource(Flow flow, const Trade& trade) = 0;

protected:
    ~DesignAnalytics() = default;
};

// Takes events by the tokens that it has issued for them.
class Attribution {
public:
    struct Revenue {
        double amount = 0;
        std::string currency;
    };

    virtual void Track(const std::string& token, const std::optional<Revenue>& revenue = {}) = 0;

protected:
    ~Attribution() = default;
};

}  // namespace korvalen
