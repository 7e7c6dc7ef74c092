// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One JSON object written on one line, its keys in the order they are added.
class JsonObject {
public:
    void addString(std::string_view key, std::string_view utf8);
    void addBool(std::string_view key, bool value);
    void addInt(std::string_view key, std::int64_t value);
    void addDouble(std::string_view key, double value);
    void addNull(std::string_view key);
    // A number the caller has already written in JSON's form ("65.2"), for values shown with a
    // fixed number of decimals.
    void addNumberText(std::string_view key, std::string_view number);
    void addObject(std::string_view key, const JsonObject& object);
    // An array of objects, each written as its own Text().
    void addObjectArray(std::string_view key, const std::vector<JsonObject>& items);
    void addStringArray(std::string_view key, const std::vector<std::string>& items);
    std::string Text() const { return "{" + body_ + "}"; }

private:
    void addKey(std::string_view key);
    std::string body_;
};

// A JSON string literal. Control characters are escaped; a byte that is not part of
// well-formed UTF-8 (a file name may hold any bytes) becomes the escape "\udcXX", XX its value
// in hexadecimal (0x80 to 0xff), the form of Python's "surrogateescape": the text comes back
// byte for byte, and a well-formed text is never written that way.
std::string jsonQuoted(std::string_view utf8);

// The shortest form that reads back to the same double; null for NaN and infinities.
std::string jsonNumber(double value);
