// The item window's view, dimension, label and mouse commands and the graphics box's
// mouse handlers. Minimal placeholders for now: each command does nothing yet.

#include "shell/ui/frmItem.h"

namespace tessaro {

void frmItem::DimensionOptionsDialog() {}
void frmItem::RotatePattern() {}
void frmItem::PlaceLabel() {}
void frmItem::ZoomPrevious() {}
void frmItem::ZoomX(double) {}
void frmItem::ZoomWindow() {}
void frmItem::PanView() {}
void frmItem::MeasureDistance() {}
void frmItem::AddDimension(std::int16_t) {}
void frmItem::RemoveDimension() {}
void frmItem::RemoveAllDimensions() {}

void frmItem::pboxGraphicWindow_KeyUp(int, int) {}
void frmItem::pboxGraphicWindow_MouseDown(int, int, double, double) {}
void frmItem::pboxGraphicWindow_MouseMove(int, int, double, double) {}
void frmItem::pboxGraphicWindow_MouseUp(int, int, double, double) {}

} // namespace tessaro
