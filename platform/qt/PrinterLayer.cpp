/*
 * Decides which printer the callers of Printer() get: the override last stored by SetPrinter, or
 * the system printer while that stored pointer is null.
 */
#include "platform/qt/PrinterLayer.h"

#include "platform/qt/QtPrinterLayer.h"

namespace platform {
namespace {

PrinterLayer*& Override() {
    static PrinterLayer* layer = nullptr;
    return layer;
}

} // namespace

PrinterError::PrinterError(const QString& message) : std::runtime_error(message.toStdString()) {}

PrinterLayer& Printer() {
    if (PrinterLayer* layer = Override()) {
        return *layer;
    }
    // Reached only without an override, so an installed layer keeps SystemPrinterLayer() from
    // being called here.
    return SystemPrinterLayer();
}

PrinterLayer* SetPrinter(PrinterLayer* layer) {
    PrinterLayer* previous = Override();
    Override() = layer;
    return previous;
}

} // namespace platform
