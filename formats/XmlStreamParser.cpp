// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/XmlStreamParser.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace platform {

namespace {

// Expat joins a namespace URI and a local name with this character; a URI cannot hold it.
constexpr char NamespaceSeparator = '\n';

// The least handed to expat at a time: what the package reader inflates at once.
constexpr std::size_t MinWindowBytes = 64 * 1024;
// The most: far above any part the readers take, far below what expat's int sizes hold.
constexpr std::size_t MaxWindowBytes = std::size_t{1} << 30;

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

// Expat before 2.6 keeps what it has not seen the end of (an item cut by the end of the
// input) and tokenises it afresh from its start at the next call. Fed in chunks of a fixed
// size, an item of n bytes would cost n * n / (2 * chunk): minutes for one attribute value of
// 200 MB. So the parser is handed input in windows at least as large as what it holds back:
// while an item goes on, each call takes twice the input of the one before, an item is read
// at most about four times over in all, and a part costs time linear in its size. The windows
// are expat's own buffer (XML_GetBuffer), so the input is copied once, as XML_Parse would.
void XmlStreamParser::feed(std::string_view chunk) {
    while (!chunk.empty()) {
        if (window_ == nullptr) {
            openWindow();
        }
        const std::size_t n = std::min(chunk.size(), windowBytes_ - filled_);
        std::memcpy(window_ + filled_, chunk.data(), n);
        filled_ += n;
        chunk.remove_prefix(n);
        if (filled_ == windowBytes_) {
            parseWindow(false);
        }
    }
}

void XmlStreamParser::finish() {
    if (window_ == nullptr) {
        openWindow();
    }
    parseWindow(true);
}

// What expat holds back unparsed: the bytes since its last event, which after a call is
// where the unfinished item starts. Without a position yet, all of it.
std::uint64_t XmlStreamParser::heldBack() const {
    const XML_Index at = XML_GetCurrentByteIndex(parser_);
    if (at < 0 || static_cast<std::uint64_t>(at) > parsedBytes_) {
        return parsedBytes_;
    }
    return parsedBytes_ - static_cast<std::uint64_t>(at);
}

// Asks before XML_GetBuffer, which moves what expat holds.
void XmlStreamParser::openWindow() {
    heldBytes_ = heldBack();
    windowBytes_ = static_cast<std::size_t>(
        std::clamp<std::uint64_t>(heldBytes_, MinWindowBytes, MaxWindowBytes));
    window_ = static_cast<char*>(XML_GetBuffer(parser_, static_cast<int>(windowBytes_)));
    filled_ = 0;
    if (window_ == nullptr) {
        fail();
    }
}

void XmlStreamParser::parseWindow(bool isFinal) {
    const std::size_t size = filled_;
    scannedBytes_ += heldBytes_ + size;
    window_ = nullptr;
    filled_ = 0;
    parsedBytes_ += size;
    if (XML_ParseBuffer(parser_, static_cast<int>(size), isFinal ? XML_TRUE : XML_FALSE) !=
        XML_STATUS_OK) {
        fail();
    }
}

void XmlStreamParser::fail() {
    if (fault_) {
        std::rethrow_exception(fault_);
    }
    throw std::runtime_error("XML is not well formed (line " +
                             std::to_string(XML_GetCurrentLineNumber(parser_)) + ": " +
                             XML_ErrorString(XML_GetErrorCode(parser_)) + ")");
}

// Exceptions must not cross expat's C frames: they are kept, the parser is stopped, and
// fail() raises them again once expat has returned.
void XmlStreamParser::stop(std::exception_ptr fault) {
    if (!fault_) {
        fault_ = std::move(fault);
    }
    XML_StopParser(parser_, XML_FALSE);
}

void XmlStreamParser::onStart(void* self, const char* name, const char** attributes) {
    auto& me = *static_cast<XmlStreamParser*>(self);
    try {
        if (++me.depth_ > MaxElementDepth) {
            throw std::runtime_error("XML nested deeper than " + std::to_string(MaxElementDepth) +
                                     " elements is refused");
        }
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
    --me.depth_;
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
