#pragma once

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

// An expat parser with namespace processing, fed in chunks. Document type declarations and
// entity declarations are refused outright (the parser stops at them): nothing is expanded and
// nothing is fetched. Faults raise std::runtime_error with the reason; an exception from the
// handler stops the parser and comes out of feed() as it was thrown.
class XmlStreamParser {
public:
    explicit XmlStreamParser(XmlContentHandler& handler);
    ~XmlStreamParser();
    XmlStreamParser(const XmlStreamParser&) = delete;
    XmlStreamParser& operator=(const XmlStreamParser&) = delete;

    void feed(std::string_view chunk);
    void finish();

private:
    void parse(const char* data, int size, bool isFinal);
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
};

} // namespace platform
