/*
 * Saves an item window to a parameter file and restores it from one. FillItemFile copies the
 * window, display, last view, settings and label lines into a CTsrFile. Both SaveItemFile and
 * ItemFileText use it, so a save and the preview text match. SaveItemWindow runs guard, redraw,
 * check, save; LoadItemWindow runs a new view list, LoadItemFile, comments, redraw and zoom. Each
 * turns any std::exception into a message and returns false.
 */
#include "io/SaveLoad.h"

#include "platform/MessageSeam.h"
#include "settings/ErrorModule.h"
#include "settings/Messages.h"
#include "settings/PatternSettings.h"

namespace tessaro {

namespace {

// Fills the file object from the window's objects, as a save writes them.
void FillItemFile(ItemWindowAccess& window, const std::string& path, DisplayFileAccess& display, CTsrFile& file,
                  const CViewList& viewList, const std::shared_ptr<CPatternSettings>& patternSettings,
                  const CLabels& labelList, std::int16_t dtype, const std::string& category) {
    file.FileName = path;
    file.Category = category;
    file.Dtype = dtype;
    // The file object is given the window itself, so the boxes and option buttons are read from it
    // on save and set on load.
    file.FormName = &window;
    file.PatternSettings = patternSettings;

    // Index Count() is taken as the current view, the last one in the history.
    file.ViewPoint = viewList.ItemPtr(viewList.Count());

    const DisplayFileState state = display.FileState();
    file.RotationAngle = state.RotationAngle;
    file.RotationPoint = state.RotationPoint;
    file.MovePoint1 = state.MovePoint1;
    file.MovePoint2 = state.MovePoint2;
    file.CoordGridRequested = state.CoordGridRequested;
    file.CoordTableRequested = state.CoordTableRequested;
    file.DiagonalsRequested = state.DiagonalsRequested;
    file.FrameRequested = state.FrameRequested;
    file.TrueLengthsRequested = state.TrueLengthsRequested;
    file.LabelPoint = state.LabelPoint;
    file.DimensionList = display.DisplayDimensions();

    file.Comment1 = labelList.Item(1).LabelString;
    file.Comment2 = labelList.Item(2).LabelString;
}

// The window's view history and label lines, which a save needs.
void NeedViewsAndLabels(ItemWindowAccess& window) {
    // Both are dereferenced by the callers right after this check, so it must come first.
    if (!window.ViewList() || !window.LabelList())
        throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
}

} // namespace

void SaveItemFile(ItemWindowAccess& window, const std::string& path, DisplayFileAccess& display, CTsrFile& file,
                  const CViewList& viewList, const std::shared_ptr<CPatternSettings>& patternSettings,
                  const CLabels& labelList, std::int16_t dtype, const std::string& category) {
    FillItemFile(window, path, display, file, viewList, patternSettings, labelList, dtype, category);
    file.SaveFile();
    // A throw from SaveFile skips this line, so the caption changes only after a written file.
    window.SetCaption(path);
}

std::string ItemFileText(ItemWindowAccess& window) {
    NeedViewsAndLabels(window);
    CTsrFile file;
    FillItemFile(window, window.Caption(), window.Display(), file, *window.ViewList(), window.PatternSettings(),
                 *window.LabelList(), window.Dtype(), window.Category());
    return file.FileText();
}

void LoadItemFile(ItemWindowAccess& window, const std::string& path, DisplayFileAccess& display, CTsrFile& file,
                  CViewList& viewList, std::shared_ptr<CPatternSettings>& patternSettings,
                  DimensionsPtr& dimensionList, std::int16_t& dtype) {
    file.FileName = path;
    file.FormName = &window;
    // LoadFile may already have set boxes and options in the window. A later throw leaves them
    // set.
    file.LoadFile();

    // A variant the window does not have would leave it without a diagram and with a
    // variant its checks do not know: refuse it before the window takes it.
    if (file.Dtype < 0 || file.Dtype >= window.DiagramPanelCount())
        throw TessaroError(ErrorKind::InvalidIndex, "Control array element does not exist");
    // The dtype is assigned only after the check passes. With three panels, a file Dtype of 3 is
    // refused.
    dtype = file.Dtype;

    // The caller has just emptied the list, so the saved view becomes its only and current view.
    viewList.Add(file.ViewPoint);
    patternSettings = file.PatternSettings;
    // The file's settings hold only some of the window's switches: the window's own hold.
    window.PatternSettingsLoaded();

    DisplayFileState state;
    state.RotationAngle = file.RotationAngle;
    state.RotationPoint = file.RotationPoint;
    state.MovePoint1 = file.MovePoint1;
    state.MovePoint2 = file.MovePoint2;
    state.CoordGridRequested = file.CoordGridRequested;
    state.CoordTableRequested = file.CoordTableRequested;
    state.DiagonalsRequested = file.DiagonalsRequested;
    state.FrameRequested = file.FrameRequested;
    state.TrueLengthsRequested = file.TrueLengthsRequested;
    state.LabelPoint = file.LabelPoint;
    display.SetFileState(state);

    // A file without dimensions keeps the window's current ones.
    if (file.DimensionList) dimensionList = file.DimensionList;

    window.SetCaption(path);
    patternSettings->UpdateSettings();

    const int panels = window.DiagramPanelCount();
    // Every panel is hidden first, so only the loaded variant's diagram shows. The label counts
    // from 1: dtype 0 gives "Type 1".
    for (int i = 0; i < panels; ++i) window.SetDiagramPanelVisible(i, false);
    window.SetDiagramPanelVisible(dtype, true);
    window.SetTypeLabel("Type " + std::to_string(dtype + 1));
}

bool SaveItemWindow(ItemWindowAccess& window, const std::string& path) {
    // Without a valid model, nothing is redrawn or written.
    if (!window.ModelValid()) {
        ShowUserError(MessageText(76));
        return false;
    }
    try {
        CTsrFile file;
        // The redraw hands the current boxes' settings and dimensions to the display, so the saved
        // display dimensions match what is entered.
        window.RefreshDrawing();
        NeedViewsAndLabels(window);
        SaveItemFile(window, path, window.Display(), file, *window.ViewList(), window.PatternSettings(),
                     *window.LabelList(), window.Dtype(), window.Category());
        return true;
    } catch (const std::exception& e) {
        MsgBox(std::string("Error in CTSRFile:SaveFile  ") + e.what(), MsgButtons::OK, MsgIcon::Exclamation, "");
        return false;
    }
}

bool LoadItemWindow(ItemWindowAccess& window, const std::string& path) {
    try {
        CTsrFile file;
        // The old history is dropped before loading. After a failure the window keeps this new
        // empty one.
        window.ViewList() = NewViewList();
        LoadItemFile(window, path, window.Display(), file, *window.ViewList(), window.PatternSettings(),
                     window.DimensionList(), window.Dtype());
        window.Comment1() = file.Comment1;
        window.Comment2() = file.Comment2;
        window.RefreshDrawing();
        window.ZoomExtents();
        return true;
    } catch (const std::exception&) {
        MsgBox(MessageText(109), MsgButtons::OK, MsgIcon::None, "");
        return false;
    }
}

} // namespace tessaro
