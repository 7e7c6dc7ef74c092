// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Where the sentences of a text end, as a reader counts them.
//
// ICU's sentence boundaries break after every full stop that a capital letter follows and
// after every "?" and "!". Our rules then take back the breaks a reader would not make:
//
// - After a title or a reference word, which always has its name or number after it:
//   Mr. Mrs. Ms. Mx. Dr. Prof. St. Mt. Rev. Gen. Col. Capt. Lt. Sgt. Gov. Sen. Rep. Hon.
//   No. Nos. Vol. Vols. vol. Fig. Figs. fig. p. pp. ch. Ch. cf. vs. e.g. i.e.
//   ("Dr. Seuss wrote it.", "See Vol. 3, No. 3 of the Annals.").
// - After a word that may as well end a sentence, unless the next word is one that sentences
//   commonly begin with ("The", "He", "Then", "In" ...): Jr. Sr. Inc. Ltd. Co. Corp. Bros.
//   Ph.D., the months (Jan. Feb. Mar. Apr. Aug. Sep. Sept. Oct. Nov. Dec.), an initial (one
//   capital letter: "Wile E. Coyote ran.") and single letters each with its full stop ("U.S.",
//   "a.m."). So "The U.S. Army" and "At 5 p.m. Smith came." are one sentence, "I met him in
//   the U.S. He was tall." two.
// - After a closing quotation mark when the next word starts with a lower-case letter
//   ("“Really?” he asked.").
//
// Any other word ends a sentence as ICU has it: "etc." before a capital letter does, before a
// lower-case word it does not. A line end always ends a sentence.
//
// The ends are offsets into the text, ascending, the last one the text's end; empty for an
// empty text. Throws std::runtime_error when ICU's data cannot be had.
std::vector<int32_t> sentenceEnds(std::u16string_view text);
