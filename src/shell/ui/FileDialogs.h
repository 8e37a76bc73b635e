#pragma once
// The main window's file dialogs (parameter files, DXF export). Tests install a script
// that answers in place of the dialog, so no test blocks on one.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

namespace tessaro {

struct FileDialogRequest {
    bool save = false;   // false: an open dialog (the file must exist)
    std::string title;   // "Open", "SaveAs", "Export DXF"
    std::string filter;  // "description|pattern", e.g. "All Files (*.Tsr)|*.Tsr"
};

// The chosen path, or nothing when the user cancelled.
using FileDialogScript = std::function<std::optional<std::string>(const FileDialogRequest&)>;

// Shows the dialog (or runs the installed script). A save dialog asks before an
// existing file is overwritten.
std::optional<std::string> AskFileName(QWidget* parent, const FileDialogRequest& request);

// The Qt filter for a "description|pattern" filter: "description".
QString QtFileFilter(const std::string& filter);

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
