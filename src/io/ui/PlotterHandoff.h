#pragma once
// The Qt side of the export files: where the transfer file, the plot file and the plotter
// script live, and how the plotter script is started.

#include <string>
#include <vector>

namespace tessaro {

// The user's writable application-data folder (QStandardPaths::AppDataLocation), created
// when missing; "" when there is none or it cannot be created.
std::string ApplicationDataFolder();

// Starts `program` with `arguments` as a detached process (an argument vector, never a
// command line); true when it started.
bool StartDetachedProgram(const std::string& program, const std::vector<std::string>& arguments);

// Start-up: puts the transfer file, the plot file and the plotter script into the
// application-data folder (SetTransferFolder) and installs StartDetachedProgram as the
// program starter of the plotter hand-off. Returns the folder ("" leaves the files in the
// current directory).
std::string InstallExportFiles();

} // namespace tessaro
