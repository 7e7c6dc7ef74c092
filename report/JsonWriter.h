// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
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
    // An array of count objects, each made by fill(i, object): a long list written without an
    // object of its own for each item.
    template <typename Fill>
    void addObjectArray(std::string_view key, std::size_t count, Fill fill) {
        addKey(key);
        body_ += '[';
        JsonObject item;
        for (std::size_t i = 0; i < count; ++i) {
            item.body_.resize(1); // its "{"
            fill(i, item);
            if (i > 0) {
                body_ += ',';
            }
            body_ += item.body_;
            body_ += '}';
        }
        body_ += ']';
    }
    // Room for about more bytes to come, asked for before a long array is added: a text of
    // megabytes that grows by doubling would be copied, and its pages first written, twice over.
    void reserve(std::size_t more) { body_.reserve(body_.size() + more); }
    std::string Text() const& { return body_ + "}"; }
    // The text, the object's own buffer closed and handed over: a report of megabytes is not
    // copied to be written.
    std::string Text() && {
        body_ += '}';
        return std::move(body_);
    }

private:
    void addKey(std::string_view key);
    std::string body_ = "{"; // the text so far, not yet closed
};

// A JSON string literal. Control characters are escaped; a byte that is not part of
// well-formed UTF-8 (a file name may hold any bytes) becomes the escape "\udcXX", XX its value
// in hexadecimal (0x80 to 0xff), the form of Python's "surrogateescape": the text comes back
// byte for byte, and a well-formed text is never written that way.
std::string jsonQuoted(std::string_view utf8);
// The same, added to the end of out.
void appendJsonQuoted(std::string& out, std::string_view utf8);

// The shortest form that reads back to the same double; null for NaN and infinities.
std::string jsonNumber(double value);
