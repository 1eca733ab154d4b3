#pragma once

#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "protocol/wire/wire_bytes.h"

// Turns plain structs into bytes and back. A struct lists its fields once, for both directions:
//
//     struct Greeting {
//         std::string name;
//         std::vector<int> scores;
//         void Describe(auto& fields) { fields(AtMost(name, 32), scores); }
//     };
//
// A field is a bool, an integer, an enum, a string, Bytes, another such struct, or an array, vector, map, pair,
// optional or variant of these. Integers take as few bytes as their value needs.
namespace korvalen::protocol {

// A field with a limit: on the size of a string or container, or on the value of a non-negative integer or enum.
template <class Value>
struct Limited {
    Value& value;
    uint64_t most;
};

template <class Value, class Limit>
Limited<Value> AtMost(Value& value, Limit most) {
    return {value, static_cast<uint64_t>(most)};
}

class Encoder {
public:
    explicit Encoder(Bytes& bytes) : _writer(bytes) {}

    void operator()(const auto&... fields) { (Put(fields), ...); }

private:
    template <class Value>
    void Put(const Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            Put(static_cast<std::underlying_type_t<Value>>(value));
        } else if constexpr (std::unsigned_integral<Value>) {
            _writer.Unsigned(value);
        } else if constexpr (std::signed_integral<Value>) {
            _writer.Signed(value);
        } else if constexpr (!std::is_empty_v<Value>) {
            // Describe serves decoding too, so it cannot be const; an encoder changes nothing.
            const_cast<Value&>(value).Describe(*this);
        }
    }
    template <class Value>
    void Put(const Limited<Value>& field) {
        Put(field.value);
    }
    void Put(const std::string& text) { _writer.Block(AsBytes(text)); }
    void Put(const Bytes& bytes) { _writer.Block(bytes); }
    template <size_t Size>
    void Put(const std::array<uint8_t, Size>& bytes) {
        _writer.Raw(bytes);
    }
    template <class Element, size_t Size>
    void Put(const std::array<Element, Size>& elements) {
        for (const Element& element : elements) Put(element);
    }
    template <class Element>
    void Put(const std::vector<Element>& elements) {
        PutCounted(elements);
    }
    template <class Key, class Value, class Order>
    void Put(const std::map<Key, Value, Order>& entries) {
        PutCounted(entries);
    }
    template <class First, class Second>
    void Put(const std::pair<First, Second>& pair) {
        (*this)(pair.first, pair.second);
    }
    template <class Value>
    void Put(const std::optional<Value>& value) {
        Put(value.has_value());
        if (value) Put(*value);
    }
    template <class... Choices>
    void Put(const std::variant<Choices...>& value) {
        Put(value.index());
        std::visit([this](const auto& choice) { this->Put(choice); }, value);
    }
    void PutCounted(const auto& elements) {
        Put(elements.size());
        for (const auto& element : elements) Put(element);
    }

    WireWriter _writer;
};

// Throws MalformedMessage for anything that an encoder could not have written, or that is beyond a limit.
class Decoder {
public:
    // Over all containers of one message, so that few bytes cannot ask for much memory.
    static constexpr uint64_t kMostElements = 65'536;
    static constexpr int kDeepestNesting = 16;

    explicit Decoder(ByteView bytes) : _reader(bytes) {}

    void operator()(auto&&... fields) { (Get(fields), ...); }
    void RequireEnd() const { RequireWellFormed(_reader.Remaining() == 0, "bytes are left over"); }

private:
    template <class Value>
    void Get(Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            value = static_cast<Value>(Next<std::underlying_type_t<Value>>());
        } else if constexpr (std::unsigned_integral<Value>) {
            value = Narrow<Value>(_reader.Unsigned());
        } else if constexpr (std::signed_integral<Value>) {
            value = Narrow<Value>(_reader.Signed());
        } else if constexpr (!std::is_empty_v<Value>) {
            RequireWellFormed(++_depth <= kDeepestNesting, "it is nested too deeply");
            value.Describe(*this);
            --_depth;
        }
    }
    template <class Value>
    void Get(Limited<Value>& field) {
        Get(field.value);
        if constexpr (std::is_scalar_v<Value>) {
            RequireWellFormed(static_cast<uint64_t>(field.value) <= field.most, "a value is out of range");
        } else {
            RequireWellFormed(field.value.size() <= field.most, "a field is too long");
        }
    }
    void Get(std::string& text) { text = AsText(_reader.Block()); }
    void Get(Bytes& bytes) {
        const ByteView block = _reader.Block();
        bytes.assign(block.begin(), block.end());
    }
    template <size_t Size>
    void Get(std::array<uint8_t, Size>& bytes) {
        _reader.CopyTo(bytes);
    }
    template <class Element, size_t Size>
    void Get(std::array<Element, Size>& elements) {
        for (Element& element : elements) Get(element);
    }
    template <class Element>
    void Get(std::vector<Element>& elements) {
        elements.clear();
        for (uint64_t left = Count(); left > 0; --left) elements.push_back(Next<Element>());
    }
    template <class Key, class Value, class Order>
    void Get(std::map<Key, Value, Order>& entries) {
        entries.clear();
        for (uint64_t left = Count(); left > 0; --left) {
            RequireWellFormed(entries.insert(Next<std::pair<Key, Value>>()).second, "a key is repeated");
        }
    }
    template <class First, class Second>
    void Get(std::pair<First, Second>& pair) {
        (*this)(pair.first, pair.second);
    }
    template <class Value>
    void Get(std::optional<Value>& value) {
        value.reset();
        if (Next<bool>()) Get(value.emplace());
    }
    template <class... Choices>
    void Get(std::variant<Choices...>& value) {
        const uint64_t chosen = _reader.Unsigned();
        uint64_t index = 0;
        const bool known = ((index++ == chosen && (Get(value.template emplace<Choices>()), true)) || ...);
        RequireWellFormed(known, "a choice is unknown");
    }

    template <class Value>
    Value Next() {
        Value value{};
        Get(value);
        return value;
    }
    template <class Value, class Wide>
    static Value Narrow(Wide wide) {
        const auto value = static_cast<Value>(wide);
        RequireWellFormed(static_cast<Wide>(value) == wide, "a number is out of range");
        return value;
    }
    uint64_t Count() {
        const uint64_t count = _reader.Unsigned();
        RequireWellFormed(count <= _elementsLeft, "it has too many elements");
        _elementsLeft -= count;
        return count;
    }

    WireReader _reader;
    uint64_t _elementsLeft = kMostElements;
    int _depth = 0;
};

template <class Value>
Bytes Encode(const Value& value) {
    Bytes bytes;
    Encoder{bytes}(value);
    return bytes;
}

// The bytes must hold one value and nothing else. Throws MalformedMessage.
template <class Value>
Value Decode(ByteView bytes) {
    Value value{};
    Decoder decoder(bytes);
    decoder(value);
    decoder.RequireEnd();
    return value;
}

// Nothing in place of the exception.
template <class Value>
std::optional<Value> TryDecode(ByteView bytes) {
    try {
        return Decode<Value>(bytes);
    } catch (const MalformedMessage&) {
        return std::nullopt;
    }
}

}  // namespace korvalen::protocol
