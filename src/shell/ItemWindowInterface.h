#pragma once
// The one interface through which the main window drives an item window. Every item
// window implements it (a Qt widget that also derives from this class); the main window
// finds the interface of the active child with dynamic_cast and calls nothing else.
// Nothing here depends on a window toolkit.

#include <cstdint>
#include <string>

namespace tessaro {

class ItemWindowInterface {
public:
    virtual ~ItemWindowInterface() = default;

    // ---- the commands the main window calls on the active item window, in order ----
    virtual void SetCategory(const std::string& name) = 0;  // the catalogue item name
    virtual void UpdateOptions() = 0;                       // after the global options dialog
    virtual void DimensionOptionsDialog() = 0;
    virtual void RotatePattern() = 0;
    virtual void PlaceLabel() = 0;
    virtual void Settings() = 0;                            // pattern settings dialog
    virtual void Redraw() = 0;
    virtual void ZoomExtents() = 0;
    virtual void ZoomPrevious() = 0;
    virtual void ZoomX(double factor) = 0;                  // Zoom In passes 1/0.9, Zoom Out 0.9
    virtual void ZoomWindow() = 0;
    virtual void PanView() = 0;
    virtual void MeasureDistance() = 0;
    virtual void AddDimension(std::int16_t kind) = 0;       // the main window passes 1
    virtual void RemoveDimension() = 0;
    virtual void RemoveAllDimensions() = 0;
    virtual void PrinterSetup() = 0;
    virtual void PrintDrawing() = 0;
    virtual void SelectPrintFrames() = 0;
    virtual void SetupPrintFrames() = 0;                    // reads the main window's check mark
    // exportType: 1 a DXF file, 2 an HPGL plot file, 3 the CAD link.
    virtual void Export(const std::string& fileName, std::int16_t exportType) = 0;
    virtual void SaveFile(const std::string& path) = 0;
    // True when the file was read; a failed load has been reported to the user and the
    // window keeps its caption, so the main window captions it with the path only on true.
    virtual bool LoadFile(const std::string& path) = 0;
    virtual void CloseForm() = 0;                           // closes the window (with its prompt)

    // Modify > Move Pattern. No item window moves its pattern: the default does nothing.
    virtual void MovePattern() {}

    // ---- what else the main window needs ----
    // The window's caption: "Development " and its number, or the path of its file.
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;

    // The close question asked before the window may close (the save prompt). False
    // when the user cancels: the window then stays open. The main window asks every
    // item window before it closes any, and closes them only when all agreed; it then
    // destroys them without asking again.
    virtual bool QueryClose() = 0;

    // Called every time the window becomes the active child of the main window.
    virtual void Activated() {}

    // Called once when the window has opened and become the active child: puts the
    // keyboard focus where the user starts in it (its first dimension box).
    virtual void TakeOpeningFocus() {}

    // Called after the main window has arranged its child windows (cascade, tile, icons):
    // the window lays itself out for its new size and fits its drawing to it.
    virtual void Arranged() {}

    // The window's help context number (0: none; Help then shows the contents).
    virtual int HelpContextId() const { return 0; }
};

} // namespace tessaro
