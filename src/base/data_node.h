#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace korvalen {

// Data is not what its reader expects. The message names the file and the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value in a JSON document that knows where it stands, so that every complaint about it names the file and the field.
// Every accessor throws DataError unless the value is what it asks for. A node keeps its document alive.
class DataNode {
public:
    // Comments are allowed. `source` is the name that errors give the document.
    static DataNode Parse(std::string_view text, std::string source);

    // This document with a JSON merge patch (RFC 7386) applied.
    DataNode PatchedWith(const DataNode& patch) const;

    // Members of an object. A null member counts as missing.
    DataNode operator[](std::string_view key) const;
    std::optional<DataNode> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }
    std::vector<std::pair<std::string, DataNode>> Members() const;  // sorted by key

    // Elements of an array: however many there are, or exactly `count`.
    std::vector<DataNode> Elements() const;
    std::vector<DataNode> Elements(size_t count) const;

    bool IsArray() const;
    bool IsObject() const;
    bool IsNumber() const;
    bool IsString() const;

    bool AsBool() const;
    int AsInt() const;
    int AsInt(int min, int max) const;
    int64_t AsInt64() const;
    double AsDouble() const;
    float AsFloat() const;
    std::string AsString() const;

    // The value that the node's text names.
    template <class Value>
    Value AsOneOf(std::initializer_list<std::pair<std::string_view, Value>> choices) const {
        const std::string text = AsString();
        for (const auto& [name, value] : choices) {
            if (name == text) return value;
        }
        Fail("\"" + text + "\" is not a known value");
    }

    // Reads a T through its overload of `void Read(const DataNode&, T&)`, which is declared beside T.
    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }

    // Reads a member that must be there.
    template <class T>
    void Get(std::string_view key, T& value) const {
        Read((*this)[key], value);
    }

    // Reads a member if it is there, and otherwise leaves the value alone.
    template <class T>
    void GetOptional(std::string_view key, T& value) const {
        if (const std::optional<DataNode> member = Find(key)) Read(*member, value);
    }

    // The file and the field, as a complaint names them.
    std::string Where() const;

    [[noreturn]] void Fail(std::string_view problem) const;
    void Require(bool condition, std::string_view problem) const {
        if (!condition) Fail(problem);
    }

private:
    struct Document;

    DataNode(std::shared_ptr<const Document> document, const nlohmann::json& value, std::string field);
    DataNode Member(std::string_view key, const nlohmann::json& value) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::json* _value;
    std::string _field;
};

void Read(const DataNode& node, bool& value);
void Read(const DataNode& node, int& value);
void Read(const DataNode& node, int64_t& value);
void Read(const DataNode& node, float& value);
void Read(const DataNode& node, std::string& value);

template <class T>
void Read(const DataNode& node, std::vector<T>& values) {
    values.clear();
    for (const DataNode& element : node.Elements()) values.push_back(element.As<T>());
}

}  // namespace korvalen
