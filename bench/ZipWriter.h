// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writes the zip packages the package benchmarks read, with minizip's writer.
#include <minizip/zip.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Deflated parts, the mimetype stored, as word processors write them.
inline void writeZip(const std::string& path,
                     const std::vector<std::pair<std::string, std::string>>& parts) {
    // Closes the archive while an exception from the loop unwinds. Its result is dropped there,
    // since an error is already on its way.
    struct ZipCloser {
        void operator()(void* archive) const { zipClose(archive, nullptr); }
    };
    // A missing file is no error here; remove throws only when it fails to delete one that exists.
    std::filesystem::remove(path);
    std::unique_ptr<void, ZipCloser> archive(zipOpen64(path.c_str(), APPEND_STATUS_CREATE));
    if (!archive) {
        throw std::runtime_error("cannot create " + path);
    }
    for (const auto& [name, data] : parts) {
        const zip_fileinfo info{};
        const int method = name == "mimetype" ? 0 : Z_DEFLATED;
        // The chain stops at the first step that fails. An entry has to be opened, filled and
        // closed before the next one can start.
        if (zipOpenNewFileInZip64(archive.get(), name.c_str(), &info, nullptr, 0, nullptr, 0,
                                  nullptr, method, Z_DEFAULT_COMPRESSION, 0) != ZIP_OK ||
            zipWriteInFileInZip(archive.get(), data.data(), static_cast<unsigned>(data.size())) !=
                ZIP_OK ||
            zipCloseFileInZip(archive.get()) != ZIP_OK) {
            throw std::runtime_error("cannot add " + name + " to " + path);
        }
    }
    // release() gives up the handle first, so ZipCloser cannot close it a second time. Closing
    // writes the zip's central directory, hence the check.
    if (zipClose(archive.release(), nullptr) != ZIP_OK) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace bench
