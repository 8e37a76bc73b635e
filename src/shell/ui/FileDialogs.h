#pragma once
// The main window's file dialogs (parameter files, DXF export). The dialog is shown
// through the dialog seam, so tests play the user's part on the real file dialog; a
// script may also answer in place of the whole dialog. A save dialog's name gets the
// file type's extension unless it already ends in it (in any letter case); an open
// dialog also offers every file.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace tessaro {

struct FileDialogRequest {
    FileDialogRequest(bool save_ = false, std::string title_ = {}, std::string filter_ = {},
                      std::string extension_ = {})
        : save(save_), title(std::move(title_)), filter(std::move(filter_)), extension(std::move(extension_)) {}

    bool save = false;   // false: an open dialog (the file must exist)
    std::string title;   // "Open", "SaveAs", "Export DXF"
    std::string filter;  // "description|pattern", e.g. "All Files (*.Tsr)|*.Tsr"
    // The extension a saved file gets ("dxf"); empty: the filter pattern's ("Tsr").
    std::string extension;
    // The folder the dialog starts in while the user has chosen no file in any folder
    // yet; empty: the current folder.
    std::string firstFolder;
};

// The chosen path, or nothing when the user cancelled.
using FileDialogScript = std::function<std::optional<std::string>(const FileDialogRequest&)>;

// Shows the dialog (or runs the installed script). A save dialog asks before an
// existing file is overwritten. The dialog starts in StartFolder(request); the folder
// of the file chosen is remembered as the last one used.
std::optional<std::string> AskFileName(QWidget* parent, const FileDialogRequest& request);

// The folder of the file the user last chose in a file dialog, kept in the per-user
// settings store from one run to the next; empty while none was chosen.
std::string LastFileFolder();
void RememberFileFolder(const std::string& chosenFile);

// Where a file dialog starts: the last folder used while it exists; otherwise the
// request's first folder while it exists; otherwise the current folder.
std::string StartFolder(const FileDialogRequest& request);

// The sample parameter files shipped with the program: the folder "samples" beside the
// program file.
std::string SamplesFolder();

// The Qt filter for a "description|pattern" filter: "description".
QString QtFileFilter(const std::string& filter);

// The filter an open dialog offers besides the file type's own.
inline constexpr const char* kAllFilesFilter = "All files (*)";

// The extension a save dialog gives its files: the request's, or its filter pattern's.
std::string SaveExtension(const FileDialogRequest& request);

// The path with ".extension" added unless its name already ends in it (any letter
// case); an empty extension leaves the path as it is.
std::string WithExtension(const std::string& path, const std::string& extension);

FileDialogScript SetFileDialogScript(FileDialogScript script);

class ScopedFileDialogScript {
public:
    explicit ScopedFileDialogScript(FileDialogScript script) : previous_(SetFileDialogScript(std::move(script))) {}
    ~ScopedFileDialogScript() { SetFileDialogScript(std::move(previous_)); }
    ScopedFileDialogScript(const ScopedFileDialogScript&) = delete;
    ScopedFileDialogScript& operator=(const ScopedFileDialogScript&) = delete;

private:
    FileDialogScript previous_;
};

} // namespace tessaro
