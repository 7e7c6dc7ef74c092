#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One JSON object written on one line, its keys in the order they are added.
class JsonObject {
public:
    void AddString(std::string_view key, std::string_view utf8);
    void AddBool(std::string_view key, bool value);
    void AddInt(std::string_view key, std::int64_t value);
    void AddDouble(std::string_view key, double value);
    void AddStringArray(std::string_view key, const std::vector<std::string>& utf8Items);
    std::string Text() const { return "{" + body_ + "}"; }

private:
    void AddKey(std::string_view key);
    std::string body_;
};

// A JSON string literal. Control characters are escaped; bytes that are not UTF-8 become
// U+FFFD, so the output is always valid JSON.
std::string JsonQuoted(std::string_view utf8);

// The shortest form that reads back to the same double; null for NaN and infinities.
std::string JsonNumber(double value);
