// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

struct XML_ParserStruct;

namespace platform {

// What a streamed XML part reports, element names split into namespace URI and local name so
// that handlers match elements by namespace, never by prefix. attributes is expat's list:
// name, value, name, value, ..., null; see attributeValue.
class XmlContentHandler {
public:
    virtual ~XmlContentHandler() = default;
    virtual void startElement(std::string_view uri, std::string_view local,
                              const char** attributes) = 0;
    virtual void endElement() = 0;
    // UTF-8; expat never splits a character between two calls.
    virtual void characters(std::string_view text) = 0;
};

// The value of the attribute with this namespace URI (empty for an unqualified attribute) and
// local name, or nullptr.
const char* attributeValue(const char** attributes, std::string_view uri, std::string_view local);

// Raised by a handler whose part is of another kind of document than the one asked for.
class WrongDocumentKind : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Elements may nest this deep and no deeper. Word processors nest a few dozen levels at most
// (tables in tables, text boxes, lists); expat keeps some 150 bytes for each open element, so
// without a bound a small crafted part could take gigabytes before it fails.
inline constexpr int MaxElementDepth = 10'000;

// An expat parser with namespace processing, fed in chunks. Document type declarations and
// entity declarations are refused outright (the parser stops at them): nothing is expanded and
// nothing is fetched, and so are elements nested deeper than MaxElementDepth. Faults raise
// std::runtime_error with the reason; an exception from the handler stops the parser and comes
// out of feed() as it was thrown.
//
// The time a part costs is linear in its size, however large one item of it (a tag, an
// attribute value, a comment, a processing instruction) is: see feed().
class XmlStreamParser {
public:
    explicit XmlStreamParser(XmlContentHandler& handler);
    ~XmlStreamParser();
    XmlStreamParser(const XmlStreamParser&) = delete;
    XmlStreamParser& operator=(const XmlStreamParser&) = delete;

    void feed(std::string_view chunk);
    void finish();

    // The bytes expat has tokenised so far, counting again the bytes of an unfinished item that
    // it reads afresh from the item's start at the next call: the work of the parse.
    std::uint64_t scannedBytes() const { return scannedBytes_; }

private:
    void openWindow();
    void parseWindow(bool isFinal);
    std::uint64_t heldBack() const;
    [[noreturn]] void fail();
    void stop(std::exception_ptr fault);

    static void onStart(void* self, const char* name, const char** attributes);
    static void onEnd(void* self, const char* name);
    static void onCharacters(void* self, const char* text, int length);
    static void onDoctype(void* self, const char*, const char*, const char*, int);
    static void onEntity(void* self, const char*, int, const char*, int, const char*, const char*,
                         const char*, const char*);

    XmlContentHandler& handler_;
    XML_ParserStruct* parser_;
    std::exception_ptr fault_;
    int depth_ = 0;
    char* window_ = nullptr; // expat's own buffer, being filled for the next call
    std::size_t windowBytes_ = 0;
    std::uint64_t heldBytes_ = 0; // held back by expat when the window opened
    std::size_t filled_ = 0;
    std::uint64_t parsedBytes_ = 0; // handed to expat so far
    std::uint64_t scannedBytes_ = 0;
};

} // namespace platform
