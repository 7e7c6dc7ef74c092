// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PdfReaderAnswer.h"

#include <cstdint>

namespace platform {

namespace {

// Writes a PdfReaderAnswer as a string of records and reads it back. Both directions share the
// record letters here and in recordOf and kindOf, so a change to one side needs the same change on
// the other. The decoder takes nothing on faith: it checks every length and the order of the
// records, and gives an answer only when it reaches the end record.
constexpr char EndRecord = 'E';
constexpr char RefusalRecord = 'R';

// A kind without a case of its own would be written as 'P' and come back as a paragraph, so a new
// kind needs a letter here and in kindOf.
char recordOf(BlockKind kind) {
    switch (kind) {
    case BlockKind::Heading:
        return 'H';
    case BlockKind::ListItem:
        return 'L';
    case BlockKind::TableCell:
        return 'T';
    case BlockKind::Paragraph:
        break;
    }
    return 'P';
}

std::optional<BlockKind> kindOf(char record) {
    switch (record) {
    case 'P':
        return BlockKind::Paragraph;
    case 'H':
        return BlockKind::Heading;
    case 'L':
        return BlockKind::ListItem;
    case 'T':
        return BlockKind::TableCell;
    default:
        return std::nullopt;
    }
}

// Shifting gives the same byte order on any machine: 300 bytes (0x12C) are announced as 2C 01 00
// 00.
void appendRecord(std::string& out, char kind, std::string_view bytes) {
    out += kind;
    const auto length = static_cast<std::uint32_t>(bytes.size());
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>((length >> shift) & 0xFF);
    }
    out += bytes;
}

} // namespace

// A refusal leaves out any blocks, as the decoder accepts no mix of the two. An answer with
// neither is just the five bytes of the end record.
std::string encodePdfReaderAnswer(const PdfReaderAnswer& answer) {
    std::string out;
    if (answer.refusal) {
        appendRecord(out, RefusalRecord, *answer.refusal);
    } else {
        for (const DocumentBlock& block : answer.blocks) {
            appendRecord(out, recordOf(block.kind), block.text);
        }
    }
    appendRecord(out, EndRecord, {});
    return out;
}

std::optional<PdfReaderAnswer> decodePdfReaderAnswer(std::string_view bytes) {
    PdfReaderAnswer answer;
    while (bytes.size() >= 5) {
        const char record = bytes[0];
        std::uint32_t length = 0;
        for (int i = 0; i < 4; ++i) {
            // Without the step through unsigned char, a byte of 0x80 or more could be
            // sign-extended and spoil the higher bits of the length.
            length |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[1 + i]))
                      << (8 * i);
        }
        bytes.remove_prefix(5);
        // Compared with what is left after the five header bytes, so the text taken below lies
        // wholly inside the input.
        if (length > bytes.size()) {
            return std::nullopt;
        }
        const std::string_view text = bytes.substr(0, length);
        bytes.remove_prefix(length);
        if (record == EndRecord) {
            if (length != 0 || !bytes.empty()) {
                return std::nullopt;
            }
            return answer;
        }
        // Only the end record may follow a refusal.
        if (answer.refusal) {
            return std::nullopt;
        }
        if (record == RefusalRecord) {
            if (!answer.blocks.empty()) {
                return std::nullopt;
            }
            answer.refusal = std::string(text);
            continue;
        }
        const std::optional<BlockKind> kind = kindOf(record);
        if (!kind || text.empty() || text.find_first_of("\r\n") != std::string_view::npos) {
            return std::nullopt;
        }
        answer.blocks.push_back({*kind, std::string(text)});
    }
    // Fewer than five bytes were left and no end record was seen.
    return std::nullopt;
}

} // namespace platform
