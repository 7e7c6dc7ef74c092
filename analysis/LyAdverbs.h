// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Whether a word ending in "ly", given as its key (case-folded UTF-8, see wordKey), is an
// adverb: one that WordNet 3.0 has as an adverb and as nothing else (LyAdverbTable.inc, made by
// scripts/generate-ly-adverbs), so "quickly" and "really" are, and "family", "Italy",
// "friendly", "lovely", "ugly", "holy" and "reply" are not. A word WordNet has both ways counts
// as none: "early", "only", "daily", "likely", "weekly" are adjectives as often as adverbs,
// and "only" is a word a writer needs, not a modifier to weed out. A word WordNet lacks
// counts when it has eight letters or more and ends in -ingly, -fully, -ously, -ively, -ably
// or -ibly ("unsurprisingly"), endings that make adverbs alone at that length.
bool isLyAdverb(std::string_view key);
