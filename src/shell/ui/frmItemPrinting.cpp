// The item window's printing: page set-up, printing, print frames and their selection.
// Minimal placeholders for now: each member does nothing yet.

#include "shell/ui/frmItem.h"

#include "display/ui/PainterDevice.h"

namespace tessaro {

void frmItem::PrinterSetup() {}
void frmItem::PrintDrawing() {}
void frmItem::SelectPrintFrames() {}
void frmItem::SetupPrintFrames() {}

void frmItem::PrintAllFrames() {}
void frmItem::PrintSelectedFrames() {}
void frmItem::PrintOnePage(const PrintPagePtr&) {}
void frmItem::PrintToScale() {}
void frmItem::PrintCoordTable() {}
void frmItem::ComputePrintFrames() {}
std::shared_ptr<CPrinterDevice> frmItem::PrinterDevice() { return nullptr; }

} // namespace tessaro
