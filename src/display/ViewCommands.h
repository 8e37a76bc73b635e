#pragma once
// The view commands of an item window: they add, copy or remove views of its view
// history (the last entry is the current view) and never draw.

#include <cstdint>

#include "kernel/Records.h"

namespace tessaro {

// Zoom factors below this (held as a single) or above kZoomMaximum lie beyond the limits.
inline constexpr float kZoomMinimum = 0.0001f;
inline constexpr float kZoomMaximum = 10000.0f;

// True when the current view's zoom factor lies within the limits; otherwise shows
// "Exceeded maximum zoom" and answers false. An empty history answers true.
bool CheckZoomLimit(const CViewList& views);

// Removes the current view; with fewer than two views shows "No Previous View".
void PreviousView(CViewList& views);

// Appends a copy of the current view zoomed by factor. The limits are tested on the
// current zoom factor before the step: beyond them "Exceeded maximum zoom" is shown and
// nothing is appended. An empty history is left as it is.
void ZoomBy(double factor, CViewList& views);

// The view from straight above: elevation and azimuth pi/2, no pan, zoom 1, model view.
CViewPoint DefaultView();

// Appends the preset view of index 0 to 9 (9 the pattern view) over a copy of the
// current view (the default view when the history is empty).
void SetPresetView(std::int16_t index, CViewList& views);

// A copy of the current view, not added to the history (the default view when the
// history is empty).
CViewPoint CopyCurrentView(const CViewList& views);

} // namespace tessaro
