#include "formats/XmlStreamParser.h"

#include <expat.h>

#include <climits>
#include <new>

namespace platform {

namespace {

// Expat joins a namespace URI and a local name with this character; a URI cannot hold it.
constexpr char NamespaceSeparator = '\n';

void splitName(std::string_view name, std::string_view& uri, std::string_view& local) {
    const std::size_t cut = name.find(NamespaceSeparator);
    if (cut == std::string_view::npos) {
        uri = {};
        local = name;
    } else {
        uri = name.substr(0, cut);
        local = name.substr(cut + 1);
    }
}

} // namespace

const char* attributeValue(const char** attributes, std::string_view uri, std::string_view local) {
    for (const char** a = attributes; a != nullptr && a[0] != nullptr; a += 2) {
        std::string_view nameUri;
        std::string_view nameLocal;
        splitName(a[0], nameUri, nameLocal);
        if (nameUri == uri && nameLocal == local) {
            return a[1];
        }
    }
    return nullptr;
}

XmlStreamParser::XmlStreamParser(XmlContentHandler& handler)
    : handler_(handler), parser_(XML_ParserCreateNS(nullptr, NamespaceSeparator)) {
    if (parser_ == nullptr) {
        throw std::bad_alloc();
    }
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, &XmlStreamParser::onStart, &XmlStreamParser::onEnd);
    XML_SetCharacterDataHandler(parser_, &XmlStreamParser::onCharacters);
    XML_SetStartDoctypeDeclHandler(parser_, &XmlStreamParser::onDoctype);
    XML_SetEntityDeclHandler(parser_, &XmlStreamParser::onEntity);
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
}

XmlStreamParser::~XmlStreamParser() {
    XML_ParserFree(parser_);
}

void XmlStreamParser::feed(std::string_view chunk) {
    while (!chunk.empty()) {
        const std::size_t size = std::min<std::size_t>(chunk.size(), INT_MAX);
        parse(chunk.data(), static_cast<int>(size), false);
        chunk.remove_prefix(size);
    }
}

void XmlStreamParser::finish() {
    parse(nullptr, 0, true);
}

void XmlStreamParser::parse(const char* data, int size, bool isFinal) {
    if (XML_Parse(parser_, data, size, isFinal ? XML_TRUE : XML_FALSE) == XML_STATUS_OK) {
        return;
    }
    if (fault_) {
        std::rethrow_exception(fault_);
    }
    throw std::runtime_error("XML is not well formed (line " +
                             std::to_string(XML_GetCurrentLineNumber(parser_)) + ": " +
                             XML_ErrorString(XML_GetErrorCode(parser_)) + ")");
}

// Exceptions must not cross expat's C frames: they are kept, the parser is stopped, and
// parse() raises them again once expat has returned.
void XmlStreamParser::stop(std::exception_ptr fault) {
    if (!fault_) {
        fault_ = std::move(fault);
    }
    XML_StopParser(parser_, XML_FALSE);
}

void XmlStreamParser::onStart(void* self, const char* name, const char** attributes) {
    auto& me = *static_cast<XmlStreamParser*>(self);
    try {
        std::string_view uri;
        std::string_view local;
        splitName(name, uri, local);
        me.handler_.startElement(uri, local, attributes);
    } catch (...) {
        me.stop(std::current_exception());
    }
}

void XmlStreamParser::onEnd(void* self, const char*) {
    auto& me = *static_cast<XmlStreamParser*>(self);
    try {
        me.handler_.endElement();
    } catch (...) {
        me.stop(std::current_exception());
    }
}

void XmlStreamParser::onCharacters(void* self, const char* text, int length) {
    auto& me = *static_cast<XmlStreamParser*>(self);
    try {
        me.handler_.characters(std::string_view(text, static_cast<std::size_t>(length)));
    } catch (...) {
        me.stop(std::current_exception());
    }
}

void XmlStreamParser::onDoctype(void* self, const char*, const char*, const char*, int) {
    auto& me = *static_cast<XmlStreamParser*>(self);
    me.stop(std::make_exception_ptr(
        std::runtime_error("XML with a document type declaration (DOCTYPE) is refused")));
}

void XmlStreamParser::onEntity(void* self, const char*, int, const char*, int, const char*,
                               const char*, const char*, const char*) {
    auto& me = *static_cast<XmlStreamParser*>(self);
    me.stop(std::make_exception_ptr(std::runtime_error("XML with entity declarations is refused")));
}

} // namespace platform
