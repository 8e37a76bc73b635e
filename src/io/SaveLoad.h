#pragma once
// Saving an item window to a parameter file and restoring it from one. SaveItemFile
// and LoadItemFile connect the window's objects with one CTsrFile; SaveItemWindow and
// LoadItemWindow are the window's own SaveFile and LoadFile steps around them (the
// valid-model guard, the redraw, the messages), shared by every item window.

#include <cstdint>
#include <memory>
#include <string>

#include "io/ItemWindowAccess.h"
#include "io/TsrFile.h"
#include "kernel/Records.h"

namespace tessaro {

class CPatternSettings;

// Fills `file` from the window, its display, the current (last) view of viewList, the
// pattern settings and the two comment lines (label lines 1 and 2), writes the file
// and sets the window's caption to path. Raises TessaroError on the first failure;
// the caption is then unchanged.
void SaveItemFile(ItemWindowAccess& window, const std::string& path, DisplayFileAccess& display, CTsrFile& file,
                  const CViewList& viewList, const std::shared_ptr<CPatternSettings>& patternSettings,
                  const CLabels& labelList, std::int16_t dtype, const std::string& category);

// The text the window's parameter file holds when it is saved now, as SaveItemFile
// writes it (without the redraw a save makes first). Nothing is written or changed.
// Raises TessaroError where a save would fail to fill the file.
std::string ItemFileText(ItemWindowAccess& window);

// Reads the file at path through `file` into the window (boxes, option buttons,
// caption, diagram panel and type label), adds the saved view to viewList (which the
// caller has just made empty), replaces patternSettings with the loaded object, gives
// the display the file's rotation, move, requests and label point, replaces
// dimensionList when the file holds dimensions, and sets dtype. Raises TessaroError
// on the first failure; what was set before it stays.
void LoadItemFile(ItemWindowAccess& window, const std::string& path, DisplayFileAccess& display, CTsrFile& file,
                  CViewList& viewList, std::shared_ptr<CPatternSettings>& patternSettings,
                  DimensionsPtr& dimensionList, std::int16_t& dtype);

// The window's SaveFile(path): without a valid model message 76 ("User Error") and
// nothing is written; otherwise the window redraws and saves. A failure (the folder
// not writable, the disk full) is reported as "Error in CTSRFile:SaveFile  " and the
// failure's description, and any earlier file of that name stays as it was. True when
// the file was written.
bool SaveItemWindow(ItemWindowAccess& window, const std::string& path);

// The window's LoadFile(path): a new empty view history, LoadItemFile, the comment
// lines into the window's comment fields, a redraw and a zoom to the extents. Any
// failure shows message 109 "Error loading parameter file" and skips the remaining
// steps. True when everything succeeded.
bool LoadItemWindow(ItemWindowAccess& window, const std::string& path);

} // namespace tessaro
