// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/PrinterLayer.h"

#include "gui/QtPrinterLayer.h"

namespace platform {
namespace {

// Chooses the printer the program draws on: a single static pointer, read by printer() and swapped
// by setPrinter(), takes precedence over the system layer while it is not null.
PrinterLayer*& override() {
    static PrinterLayer* layer = nullptr;
    return layer;
}

} // namespace

PrinterError::PrinterError(const QString& message) : std::runtime_error(message.toStdString()) {}

PrinterLayer& printer() {
    if (PrinterLayer* layer = override()) {
        return *layer;
    }
    return systemPrinterLayer();
}

PrinterLayer* setPrinter(PrinterLayer* layer) {
    PrinterLayer* previous = override();
    override() = layer;
    return previous;
}

} // namespace platform
