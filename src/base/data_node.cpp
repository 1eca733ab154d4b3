/*
 * Wraps parsed JSON in light nodes, each holding a shared Document, a pointer to one value inside
 * it and the path to that value. Parse and PatchedWith create documents, while Member and Elements
 * derive child nodes with a longer path. Conversions check the JSON type first and report through
 * Fail, which puts the source and path into a DataError. The Read overloads pass on to these
 * conversions.
 */
#include "base/data_node.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace korvalen {

// Nodes point into root, so it must not change once a node has been handed out. Shared ownership
// keeps it alive for child nodes that outlast their parent.
struct DataNode::Document {
    std::string source;
    nlohmann::json root;
};

DataNode::DataNode(std::shared_ptr<const Document> document, const nlohmann::json& value, std::string field)
    : _document(std::move(document)), _value(&value), _field(std::move(field)) {}

DataNode DataNode::Parse(std::string_view text, std::string source) {
    const auto document = std::make_shared<Document>(Document{std::move(source), {}});
    try {
        document->root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& error) {
        const std::string_view message = error.what();
        // Cuts the library's bracketed error tag, which ends at the first space. Without a space,
        // npos + 1 wraps to 0 and the whole message stays.
        throw DataError(fmt::format("{}: {}", document->source, message.substr(message.find(' ') + 1)));
    }
    return {document, document->root, ""};
}

DataNode DataNode::PatchedWith(const DataNode& patch) const {
    // Patches a copy, since other nodes may still point into the old document. A null in the patch
    // removes the member, and a list is replaced whole. Later errors name this node's source, not
    // the patch's.
    const auto document = std::make_shared<Document>(Document{_document->source, *_value});
    document->root.merge_patch(*patch._value);
    return {document, document->root, _field};
}

DataNode DataNode::Member(std::string_view key, const nlohmann::json& value) const {
    return {_document, value, fmt::format("{}{}{}", _field, _field.empty() ? "" : ".", key)};
}

DataNode DataNode::operator[](std::string_view key) const {
    std::optional<DataNode> member = Find(key);
    // This node's own value only fills the argument: the temporary node exists so that the error
    // shows the absent key's path, such as "car.mass".
    if (!member) Member(key, *_value).Fail("is missing");
    return *std::move(member);
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
    Require(IsObject(), "must be an object");
    const auto member = _value->find(key);
    // A null counts as absent, so operator[] reports it as missing too.
    if (member == _value->end() || member->is_null()) return std::nullopt;
    return Member(key, *member);
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    Require(IsObject(), "must be an object");
    std::vector<std::pair<std::string, DataNode>> members;
    for (const auto& [key, value] : _value->items()) members.emplace_back(key, Member(key, value));
    return members;
}

std::vector<DataNode> DataNode::Elements() const {
    Require(IsArray(), "must be a list");
    std::vector<DataNode> elements;
    for (const nlohmann::json& element : *_value) {
        // The size before the push is the element's index, so the first one is named like
        // "wheels[0]".
        elements.push_back({_document, element, fmt::format("{}[{}]", _field, elements.size())});
    }
    return elements;
}

std::vector<DataNode> DataNode::Elements(size_t count) const {
    if (!IsArray() || _value->size() != count) Fail(fmt::format("must be a list of {}", count));
    return Elements();
}

bool DataNode::IsArray() const {
    return _value->is_array();
}

bool DataNode::IsObject() const {
    return _value->is_object();
}

bool DataNode::IsNumber() const {
    return _value->is_number();
}

bool DataNode::IsString() const {
    return _value->is_string();
}

bool DataNode::AsBool() const {
    Require(_value->is_boolean(), "must be true or false");
    return _value->get<bool>();
}

int DataNode::AsInt() const {
    return AsInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int DataNode::AsInt(int min, int max) const {
    const int64_t value = AsInt64();
    if (value < min || value > max) Fail(fmt::format("must be from {} to {}", min, max));
    return static_cast<int>(value);
}

int64_t DataNode::AsInt64() const {
    Require(_value->is_number_integer(), "must be a whole number");
    // The parser stores non-negative whole numbers as unsigned, and one such as
    // 9223372036854775808 would not survive the conversion to int64_t.
    Require(!_value->is_number_unsigned() || std::in_range<int64_t>(_value->get<uint64_t>()), "is too large");
    return _value->get<int64_t>();
}

double DataNode::AsDouble() const {
    Require(IsNumber(), "must be a number");
    return _value->get<double>();
}

float DataNode::AsFloat() const {
    const double value = AsDouble();
    // Checked while still a double: 1e39 is a valid double but lies beyond the range of a float.
    Require(std::abs(value) <= std::numeric_limits<float>::max(), "is too large");
    return static_cast<float>(value);
}

std::string DataNode::AsString() const {
    Require(IsString(), "must be a text");
    return _value->get<std::string>();
}

std::string DataNode::Where() const {
    return _field.empty() ? _document->source : fmt::format("{}: {}", _document->source, _field);
}

void DataNode::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Where(), problem));
}

void Read(const DataNode& node, bool& value) {
    value = node.AsBool();
}

void Read(const DataNode& node, int& value) {
    value = node.AsInt();
}

void Read(const DataNode& node, int64_t& value) {
    value = node.AsInt64();
}

void Read(const DataNode& node, float& value) {
    value = node.AsFloat();
}

void Read(const DataNode& node, std::string& value) {
    value = node.AsString();
}

}  // namespace korvalen
