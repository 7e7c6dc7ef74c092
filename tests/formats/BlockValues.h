// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/DocumentBlocks.h"

#include <ostream>
#include <string>
#include <utility>

// Blocks written short in the tables of expected blocks, and printed by kind and text when a
// table row fails.
void PrintTo(const DocumentBlock& block, std::ostream* out); // DocumentBlocksTest.cpp

inline DocumentBlock P(std::string text) {
    return {BlockKind::Paragraph, std::move(text)};
}
inline DocumentBlock H(std::string text) {
    return {BlockKind::Heading, std::move(text)};
}
inline DocumentBlock L(std::string text) {
    return {BlockKind::ListItem, std::move(text)};
}
inline DocumentBlock C(std::string text) {
    return {BlockKind::TableCell, std::move(text)};
}
