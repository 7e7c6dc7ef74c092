// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over decoder over any bytes a connection may send, whole and as the running copy
// sees them arrive in pieces: the verdict on the bytes so far never contradicts the verdict on
// all of them, and only a complete message is ever taken.
#include "FuzzSupport.h"

#include "system/HandOverMessage.h"

#include <cstddef>
#include <cstdint>
#include <string>

using platform::decodeHandOver;
using platform::HandOverStatus;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte chooses the limit and the size of the pieces; the rest is what was sent.
    // Small limits reach the oversized path with small inputs; the real one is tried too.
    InputSplitter input(data, size);
    const std::uint8_t options = input.byte();
    const std::uint32_t maxText =
        (options & 0x80) != 0 ? platform::MaxHandOverText : options & 0x3F;
    const std::size_t piece = 1 + ((options >> 6) & 1) * 7;
    const std::string bytes(input.rest());

    const platform::DecodedHandOver whole = decodeHandOver(bytes, maxText);
    const std::optional<platform::HandOver> taken =
        platform::decodeCompleteHandOver(bytes, maxText);
    FUZZ_CHECK(taken.has_value() == (whole.status == HandOverStatus::Complete));
    if (taken) {
        FUZZ_CHECK(taken->path.size() <= maxText);
        FUZZ_CHECK(platform::encodeHandOver(*taken) == bytes); // nothing added, nothing lost
        FUZZ_CHECK(*taken == whole.handOver);
    }

    // Arriving piece by piece, as the server reads: it stops at the first final verdict, and
    // that verdict is the one for the bytes up to there.
    for (std::size_t have = 0; have < bytes.size();) {
        have = std::min(bytes.size(), have + piece);
        const platform::DecodedHandOver sofar =
            decodeHandOver(std::string_view(bytes).substr(0, have), maxText);
        if (sofar.status == HandOverStatus::Incomplete) {
            continue;
        }
        if (have == bytes.size()) {
            FUZZ_CHECK(sofar.status == whole.status);
        } else {
            // More bytes after a whole or rejected message can never make it acceptable.
            FUZZ_CHECK(whole.status != HandOverStatus::Complete);
        }
        break;
    }

    const std::optional<std::int32_t> result = platform::decodeHandOverResult(bytes);
    FUZZ_CHECK(result.has_value() == (bytes.size() == platform::HandOverResultSize));
    if (result) {
        FUZZ_CHECK(platform::encodeHandOverResult(*result) == bytes);
    }
    return 0;
}
